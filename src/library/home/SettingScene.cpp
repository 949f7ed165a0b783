/*
 * Runs the settings page from items_, which the constructor fills before it builds the table. The
 * table asks for row heights and cells by index into that list, and a tap changes the item, stores
 * its value and redraws the tapped cell. The values are read from SettingFactory when the items
 * are created, and afterwards each item carries its own copy.
 */
#include "library/home/SettingScene.h"

#include "library/home/SettingCell.h"
#include "play/screen/UnfinishedGameFile.h"
#include "services/AudioHelper.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "services/SettingFactory.h"
#include "ui/HeaderLayer.h"

namespace pixtarn {
namespace {

SettingItem createSwitch(std::string_view key, std::string_view titleKey, std::string_view notification,
                         std::string description = {}) {
    return {.key = key,
            .value = SettingFactory::instance()->getValueForKey(key),
            .title = getLocalString(titleKey),
            .description = std::move(description),
            .notification = notification};
}

void flip(SettingItem& item) {
    // Any value other than 0 counts as on and is turned to 0.
    item.value = item.value == 0 ? 1 : 0;
    SettingFactory::instance()->setValueForKey(item.key, item.value);
    // Posted after the value is stored, so an observer that reads the setting finds the new one.
    if (!item.notification.empty()) NotificationCenter::postNotification(item.notification);
}

}  // namespace

SettingScene::SettingScene() : SceneBase2(SceneSwitchTypeSlide) {
    // The items must exist before viewDidLoad, whose table reload relies on them.
    initItems();
    viewDidLoad();
}

Ref<Scene> SettingScene::createScene() {
    return Scene::create(std::make_shared<SettingScene>());
}

SettingItem SettingScene::createSettingItemWithType(SettingItemId id) {
    switch (id) {
        case SettingItemIdSound:
            return createSwitch(setting::kSoundEffectEnable, "SETTING_NAME_SOUND", notification::kChangedSoundEffect);
        case SettingItemIdAutoCheck:
            return createSwitch(setting::kAutoCheckEnable, "SETTING_NAME_AUTO_CHECK", notification::kAutoCheck);
        case SettingItemIdAutoFill:
            return createSwitch(setting::kAutoFillEnable, "SETTING_NAME_AUTO_FILL", notification::kAutoFill);
        // Handles the mistake limit and any id not named above. It is the one switch here with a
        // description, so its row is the taller one.
        default:
            return createSwitch(setting::kMistakeLimitEnable, "SETTING_NAME_MISTAKE_LIMIT",
                                notification::kChangedMistakeLimit,
                                formatLocalString("SETTING_NAME_MISTAKE_LIMIT_DESC", GameProgress::kMistakeLimit) +
                                    ".  " + getLocalString("CLOSE_ERROR_LIMIT_WARNING"));
    }
}

void SettingScene::initItems() {
    items_.clear();
    // The order of this list is the order of the rows.
    for (const auto id :
         {SettingItemIdMistakeLimit, SettingItemIdAutoFill, SettingItemIdAutoCheck, SettingItemIdSound}) {
        items_.push_back(createSettingItemWithType(id));
    }
}

void SettingScene::viewDidLoad() {
    addHeader(getLocalString("MENU_LIST_PAGE_TABLE_ITEM_SETTING"));
    addChild(TableView::create(HeaderLayer::pageSize(), *this, this))->reloadData();
}

Size SettingScene::cellSize(TableView&, int row) {
    // Uses the same height rule as updateCellWithItem, so the row and the cell drawn in it agree.
    return {width(), SettingCell::heightFor(items_[row])};
}

Ref<TableViewCell> SettingScene::cellAtIndex(TableView& table, int row) {
    auto cell = table.dequeueCell<SettingCell>();
    if (!cell) cell = SettingCell::createCell();
    // A dequeued cell may still show another item, so it is refilled just like a new one.
    cell->updateCellWithItem(items_[row], width());
    return cell;
}

void SettingScene::tableCellTouched(TableView&, TableViewCell& cell) {
    playSoundFile("btn");
    // Taken by reference so that the flip lands in items_ and survives when the cell is reused.
    SettingItem& item = items_[cell.tableRow()];
    if (!item.isAction) {
        flip(item);
        // The cast holds because cellAtIndex hands the table nothing but SettingCell objects.
        // Redrawing this one cell is enough, as a flip does not change its height.
        static_cast<SettingCell&>(cell).updateCellWithItem(item, width());
    } else if (item.callback) {
        item.callback();
    }
}

}  // namespace pixtarn

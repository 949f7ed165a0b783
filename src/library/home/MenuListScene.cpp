/*
 * Shows a list whose rows all come from kRows: the table supplies the row count, each title and
 * the page a tap opens. A new row therefore needs only a new entry.
 */
#include "library/home/MenuListScene.h"

#include "library/home/AboutScene.h"
#include "library/home/FirstHelpScene.h"
#include "library/home/SettingScene.h"
#include "online/MeScene.h"
#include "online/RankingScene.h"
#include "services/AudioHelper.h"
#include "services/LocalizableUtil.h"
#include "ui/ListView.h"

namespace pixtarn {
namespace {

struct MenuRow {
    std::string_view titleKey;
    Ref<Scene> (*createPage)();
};

// The order here is the order on screen. The lambdas capture nothing, so they convert to the plain
// function pointer; they wrap creators that are called with an argument or have another signature.
constexpr MenuRow kRows[] = {
    {"ME", MeScene::createScene},
    {"MENU_LIST_PAGE_TABLE_ITEM_SETTING", SettingScene::createScene},
    {"MENU_LIST_PAGE_TABLE_ITEM_RANKING", [] { return RankingScene::createScene(RankingPageTypeScore); }},
    {"MENU_TITLE_HELP", [] { return FirstHelpScene::createScene(); }},
    {"MENU_LIST_PAGE_TABLE_ITEM_ABOUT", AboutScene::createScene},
};

}  // namespace

Ref<Scene> MenuListScene::createScene() {
    return Scene::create(std::make_shared<MenuListScene>());
}

void MenuListScene::viewDidLoad() {
    addHeader(getLocalString("MENU_LIST_PAGE_TITLE"));
    auto list = ListView::create({
        .type = TableCellTypeMenuList,
        .count = [] { return static_cast<int>(std::size(kRows)); },
        .fill = [](TableCell& row, int index) { row.titleLabel->setText(getLocalString(kRows[index].titleKey)); },
        .touched = [this](int index) { openRow(index); },
    });
    addChild(std::move(list))->reloadData();
}

void MenuListScene::openRow(int index) {
    playSoundFile("btn");
    // The index is within kRows because the list takes its count from the same table.
    push(kRows[index].createPage);
}

}  // namespace pixtarn

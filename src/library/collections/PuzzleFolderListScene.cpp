/*
 * Shows the folders of one kind in a table and opens what is touched. The rows live in items_,
 * which the table reads through its callbacks: an optional continue entry, the folders, then the
 * pack entry. The list is built once, and didEnter() renews the continue entry alone before it
 * reloads the table.
 */
#include "library/collections/PuzzleFolderListScene.h"

#include "library/collections/ContinueGame.h"
#include "library/collections/PuzzleListScene.h"
#include "library/packs/MorePuzzleListScene.h"
#include "services/AudioHelper.h"
#include "services/LocalizableUtil.h"
#include "ui/ListView.h"

namespace pixtarn {
namespace {

constexpr float kRowHeight = 200;

void fillRow(TableCell& row, const FolderItem& item) {
    const bool hasDetail = !item.detail.empty();
    // The continue entry has its own label, a folder the title above its sizes, and a row without
    // detail the main label. The two labels not chosen are hidden, so a row filled before with
    // another item shows one caption.
    Label* caption = item.isContinueEntry() ? row.accentLabel : hasDetail ? row.titleLabel : row.mainLabel;
    for (Label* label : {row.titleLabel, row.accentLabel, row.mainLabel}) label->setVisible(label == caption);
    caption->setText(item.title);
    row.detailLabel->setVisible(hasDetail);
    row.detailLabel->setText(item.detail);
}

}  // namespace

// The cast holds because FolderListType takes its values from PuzzleType.
PuzzleFolderListScene::PuzzleFolderListScene(FolderListType kind) : kind_(static_cast<PuzzleType>(kind)) {
    viewDidLoad();
}

Ref<Scene> PuzzleFolderListScene::createScene(FolderListType kind) {
    return Scene::create(std::make_shared<PuzzleFolderListScene>(kind));
}

void PuzzleFolderListScene::viewDidLoad() {
    items_ = FolderItem::folders(kind_);
    // The pack entry is added unconditionally, so items_ is never empty and refreshContinueEntry()
    // may call front().
    items_.push_back(FolderItem::packEntry());

    addHeader(getLocalString(kind_ == PuzzleTypeColor ? "MAIN_PAGE_BLOCK_TITLE_Color" : "MAIN_PAGE_BLOCK_TITLE_BLACK"));
    table_ = addChild(ListView::create({
        .type = TableCellTypeFolderList,
        .height = kRowHeight,
        .highlights = true,
        .count = [this] { return static_cast<int>(items_.size()); },
        .fill = [this](TableCell& row, int item) { fillRow(row, items_[item]); },
        .touched = [this](int item) { rowTouched(items_[item]); },
    }));
}

void PuzzleFolderListScene::didEnter() {
    refreshContinueEntry();
    // The continue entry may have come or gone, which shifts the rows and changes their number.
    table_->reloadData();
}

// Drops the old entry before asking for a new one, so repeated calls never leave two, and a game
// that is no longer saved loses its row.
void PuzzleFolderListScene::refreshContinueEntry() {
    if (items_.front().isContinueEntry()) items_.erase(items_.begin());
    if (auto entry = FolderItem::continueEntry(kind_)) items_.insert(items_.begin(), std::move(*entry));
}

void PuzzleFolderListScene::rowTouched(const FolderItem& item) {
    // Continuing can push several screens, so it runs as one navigation under the guard, and
    // without the button sound.
    if (item.isContinueEntry()) {
        navigate([this] { continueSavedGame(kind_); });
        return;
    }
    playSoundFile("btn");
    if (item.type == FolderItem::Type::Packs) {
        push([this] { return MorePuzzleListScene::createScene(kind_); });
    } else {
        push([&] { return PuzzleListScene::createScene(item.listTitle(), item.path, kind_, false); },
             transition::kFade);
    }
}

}  // namespace pixtarn

/*
 * Lists the puzzles of a collection, opens the one touched and keeps the rows in step with what is
 * solved. Entries come from the collection file, marks and thumbnails from the pass file, and both
 * are addressed by the same zero-based index, while the player sees numbers from 1. The play
 * screen receives this list and can fetch puzzles from it with getPuzzleAtIndex(). A finished game
 * comes back as a notification with the index, which sets the mark and reloads the table.
 */
#include "library/collections/PuzzleListScene.h"

#include <algorithm>

#include <fmt/core.h>

#include "library/collections/RangeMenu.h"
#include "play/screen/PlayScene.h"
#include "play/screen/UnfinishedGameFile.h"
#include "services/KbFileUtil.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "services/Utility.h"
#include "ui/InforNotifyLayer.h"
#include "ui/ListView.h"

namespace pixtarn {
namespace {

constexpr float kRowHeight = 280;
// Serves to build a sample row name for the table; it does not limit the collection.
constexpr int kLongestNumber = 999999;
// Added to an index when scrolling, so that the rows after it come into view as well.
constexpr int kRowsRevealed = 5;

// One puzzle is played from here, whatever its file holds.
constexpr std::string_view kReplacedCollection = "exercise_black_15x15_1.txt";
// Counted from 0, so the player sees it as number 157.
constexpr int kReplacedIndex = 156;
// Has the form of a file entry, name first, so recordOf() can cut it like the others. The record
// begins with 15 rows and 14 columns.
constexpr std::string_view kReplacementEntry =
    "umbrela;15;14;1 9,7 1,5 3,4 1 1,3 1 3,2 2 2,3 2,2 1 3,2 3 2,5 2,3 1,1 2,2,3,3;"
    "6,1 8,6 2,4 3,4 2,3 2 2,3 3,2 1 3,2 2 2,1 1 2 3,1 3 3,3 3,1 2,1;T/j+Q+ceSHThmw4wNcDdg+MOBCAYADAA4AHA";

std::string rowName(int number) {
    return formatLocalString("PUZZLE_LIST_ITEM_TITLE", number);
}

}  // namespace

// Members are initialised in the order the class declares them. path_ must come before
// collection_, and collection_ before passFile_, which is sized by puzzleCount(); title_ must come
// before header_.
PuzzleListScene::PuzzleListScene(std::string title, std::string path, PuzzleType type, bool isMore)
    : GuardedScene(SceneSwitchTypeFade),
      title_(std::move(title)),
      path_(std::move(path)),
      type_(type),
      isMore_(isMore),
      collection_(CollectionFile::read(path_)),
      passFile_(path_, puzzleCount()),
      header_(addHeader(title_)) {
    observe(notification::kGameFinished, [this](const Value& object) { didNotifyGameFinished(object); });
    header_->enableRightButtonWith("menu-btn.png", [this] { menuButtonClicked(); });
    addTable();
    // Needs the table, so it follows addTable().
    gotoItemAt(passFile_.lastViewed());
}

// Returns the list itself instead of a scene, for a caller that must also hand it to a play
// screen, as continueSavedGame() does.
Ref<PuzzleListScene> PuzzleListScene::createPuzzleList(std::string title, std::string path, PuzzleType type,
                                                       bool isMore) {
    return std::make_shared<PuzzleListScene>(std::move(title), std::move(path), type, isMore);
}

Ref<Scene> PuzzleListScene::createScene(std::string title, std::string path, PuzzleType type, bool isMore) {
    return Scene::create(createPuzzleList(std::move(title), std::move(path), type, isMore));
}

// Null for an index out of range and for a record that cannot be parsed. Otherwise the puzzle gets
// what its record lacks: where it belongs, its number, its level and whether it is solved.
std::shared_ptr<PuzzleItem> PuzzleListScene::getPuzzleAtIndex(int index) {
    if (index < 0 || index >= puzzleCount()) return nullptr;
    auto puzzle = PuzzleItem::parsePuzzle(recordOf(playedEntry(index)), type_);
    if (!puzzle) return nullptr;

    puzzle->title = title_;
    puzzle->collectionPath = path_;
    puzzle->thumbnailFolder = passFile_.thumbnailFolder();
    puzzle->index = index;
    puzzle->passed = passFile_.isSolved(index);
    puzzle->level = collection_.level;
    puzzle->isMore = isMore_;
    puzzle->name = displayName(index);
    return puzzle;
}

// The index must be valid, as entries are read unchecked. Kind, index and file name must all match
// before the replacement is played.
std::string_view PuzzleListScene::playedEntry(int index) const {
    const bool replaced =
        type_ == PuzzleTypeBlack && index == kReplacedIndex && Utility::lastPathComponent(path_) == kReplacedCollection;
    return replaced ? kReplacementEntry : collection_.entries[index];
}

// For a pack titled "Animals", index 4 gives the pack label, "(Animals) / " and the row name for
// 5.
std::string PuzzleListScene::displayName(int index) const {
    const std::string collection =
        isMore_ ? fmt::format("{}({})", getLocalString("FOLDER_LIST_ITEM_MORE_BLACK"), title_) : title_;
    return collection + " / " + rowName(index + 1);
}

void PuzzleListScene::addTable() {
    table_ = addChild(ListView::create({
        .type = type_ == PuzzleTypeColor ? TableCellTypePuzzleColorList : TableCellTypePuzzleBlackList,
        .height = kRowHeight,
        .longestName = rowName(kLongestNumber),
        .highlights = true,
        .count = [this] { return puzzleCount(); },
        .fill = [this](TableCell& row, int index) { fillRow(row, index); },
        .touched = [this](int index) { rowTouched(index); },
    }));
    table_->reloadData();
}

void PuzzleListScene::fillRow(TableCell& row, int index) const {
    row.mainLabel->setText(rowName(index + 1));
    // An entry too short for a size leaves the label empty, which also clears text from an earlier
    // use of the row.
    row.detailLabel->setText(sizeTextOf(collection_.entries[index]).value_or(""));

    const bool solved = passFile_.isSolved(index);
    row.solvedMark->setVisible(solved);
    const std::string thumbnail = passFile_.thumbnailPath(index);
    const std::string defaultIcon = getImagePathWidthName(puzzleKindIcon(type_));
    // A thumbnail file alone is not enough: the picture would give the solution away, so an
    // unsolved puzzle keeps the default icon.
    const bool hasThumbnail = solved && KbFileUtil::fileExist(thumbnail);
    row.icon->setImage(hasThumbnail ? thumbnail : defaultIcon);
    // One that cannot be decoded gives an empty picture, which would leave a gap in the row.
    if (row.icon->contentSize().width <= 0) row.icon->setImage(defaultIcon);
}

void PuzzleListScene::rowTouched(int index) {
    // Checked first so that a touch that cannot open anything does not change the puzzle viewed
    // last either.
    if (!canNavigate()) return;
    push([&] { return createPlayScene(index); }, transition::kNone);
    passFile_.setLastViewed(index);
}

// An entry without a size opens nothing. The saved game is continued only if it belongs to this
// very puzzle; if it belongs elsewhere or cannot be restored, the puzzle starts afresh.
Ref<Scene> PuzzleListScene::createPlayScene(int index) {
    if (!sizeTextOf(collection_.entries[index])) return nullptr;
    const auto saved = UnfinishedGameFile::read(type_);
    const auto continued = saved && saved->belongsTo(path_, index) ? PlayScene::createPlayScene(*saved, this) : nullptr;
    return continued ? continued : PlayScene::createScene(index, this);
}

// markSolved() is false for a puzzle already solved or an index out of range, and then the table
// is not reloaded.
void PuzzleListScene::didNotifyGameFinished(const Value& object) {
    if (!object.isNone() && passFile_.markSolved(object.asInt())) table_->reloadData();
}

// Aims five rows further down but not past the end: among 100 puzzles, index 10 gives 15 and index
// 98 gives 100.
void PuzzleListScene::gotoItemAt(int index) {
    if (index < 0 || index >= puzzleCount()) return;
    table_->scrollToReveal(static_cast<float>(std::min(puzzleCount(), index + kRowsRevealed)));
}

void PuzzleListScene::menuButtonClicked() {
    addChild(MenuLayer::create(
        {KbMenuItem::of(getLocalString("PUZZLE_LIST_MENU_GOTO_LINE"), [this] { gotoLine(); }),
         KbMenuItem::of(getLocalString("PUZZLE_LIST_DELETE_IMAGE") + "...", [this] { deleteImageAtLine(); })},
        nullptr, MenuTypeUp2Down, header_->menuAnchor()));
}

void PuzzleListScene::gotoLine() {
    if (puzzleCount() == 0) return;
    addChild(createRangeMenu(puzzleCount(), gotoStepFor(puzzleCount()),
                             [this](const std::string& parameter) { didSwitchSelect(parameter); }));
}

// Turns the chosen step back into an index: choice 3 with a step of 50 goes to index 150, shown as
// number 151. The step must be worked out as in gotoLine(), or the menu and the jump disagree.
void PuzzleListScene::didSwitchSelect(const std::string& parameter) {
    gotoItemAt(leadingInt(parameter) * gotoStepFor(puzzleCount()));
}

// The prompt names the valid numbers, such as "(1 - 120)", the same limits that
// didSelectLineNumbers() enforces.
void PuzzleListScene::deleteImageAtLine() {
    if (puzzleCount() == 0) return;
    const std::string message = fmt::format("{}(1 - {})", getLocalString("PUZZLE_LIST_DELETE_DLG_DESC"), puzzleCount());
    addChild(LineInputLayer::create(getLocalString("PUZZLE_LIST_DELETE_IMAGE"), message, "e.g. 3,15-27",
                                    getLocalString("OK"), this));
}

// Passes the single range on as a span of one, so both ways in share the same checks.
bool PuzzleListScene::didSelectLineNumber(int first, int last) {
    const NumberRange numbers{first, last};
    return didSelectLineNumbers({&numbers, 1});
}

// Takes the numbers the player sees, both ends included, and checks them all before anything is
// deleted, so one bad range leaves the rest untouched too. The ranges 3 to 3 and 15 to 27 become
// indexes 2 to 2 and 14 to 26.
bool PuzzleListScene::didSelectLineNumbers(std::span<const NumberRange> numbers) {
    std::vector<NumberRange> indexes;
    for (const auto [first, last] : numbers) {
        if (first <= 0 || last < first || last > puzzleCount()) return false;
        indexes.push_back({first - 1, last - 1});
    }
    if (indexes.empty()) return false;
    // Valid ranges with nothing to clear still count as a success; they just need no reload.
    if (passFile_.clear(indexes)) table_->reloadData();
    InforNotifyLayer::showText(getLocalString("SUCCEED"));
    return true;
}

}  // namespace pixtarn

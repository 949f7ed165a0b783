/*
 * Writes a game in progress to one of four files, one per slot, and reads it back. The write
 * methods gather the entries of their kind of game, and `writeGame` adds the common ones and
 * stores everything as text. On reading, `puzzle` rebuilds the puzzle from its record and
 * `progress` then fits the saved state to it, so the puzzle is needed first. The contents are not
 * taken on trust: numbers are parsed strictly and limited, and missing or unusable entries fall
 * back to defaults or to what the puzzle already has.
 */
#include "play/screen/UnfinishedGameFile.h"

#include <algorithm>
#include <charconv>

#include "platform/io/PropertyList.h"
#include "services/KbFileUtil.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

namespace key {
// These names are the file format. A changed name would leave the entry unread in games that
// players have already saved.
constexpr const char* kType = "type";
constexpr const char* kRecord = "puzzlestring";
constexpr const char* kLevel = "level";
constexpr const char* kHints = "hintnumber";
constexpr const char* kErrors = "errornum";
constexpr const char* kCells = "cell";
constexpr const char* kName = "puzzlename";
constexpr const char* kTitle = "puzzletitle";
constexpr const char* kCollectionPath = "puzzlepath";
constexpr const char* kThumbnailFolder = "KSaveImagePath";
constexpr const char* kIndex = "puzzleindex";
constexpr const char* kPassed = "KSavePassed";
constexpr const char* kFromPack = "KSaveIsMoreType";
constexpr const char* kSeconds = "KSaveTimer";
constexpr const char* kDate = "KSaveDate";
constexpr const char* kIsFrontier = "addscore";
constexpr const char* kStageIndex = "curlevel";
constexpr const char* kLastStageIndex = "maxlevel";
}  // namespace key

/// In the order of the slots.
constexpr const char* kFileNames[] = {"saveblack.dat", "savecolor.dat", "dailyunfinished.dat", "guankaunfinished.dat"};

// Marks a cell without an entry; it is also the lowest value that `cellsFor` accepts.
constexpr int kEmptyCell = -2;
/// Far more than a collection has, and far from overflowing when the next one is counted.
constexpr int kMostPuzzles = 1'000'000;
/// 99:59:59, the most that the clock has room for.
constexpr int kMostSeconds = 100 * 60 * 60 - 1;

// The whole text must be the number: "-2" is read, while "", "12a", "+5" and a number too large
// for an int give none.
std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// None unless there is a value for each cell. A value that the puzzle cannot hold leaves its cell empty.
std::vector<std::string> cellsFor(const PuzzleItem& puzzle, std::string_view text) {
    std::vector<std::string> cells = Utility::split(text, " ");
    // One value too few or too many would shift the rows, so the cells are dropped altogether.
    if (std::ssize(cells) != puzzle.rows * puzzle.cols) return {};
    // A palette of 3 colours allows -2 to 2, so "3" becomes "-2". An empty palette counts as one
    // colour and allows -2 to 0.
    const int colors = std::max(1, static_cast<int>(puzzle.palette.size()));
    for (std::string& cell : cells) {
        const auto value = wholeNumber(cell);
        if (!value || *value < kEmptyCell || *value >= colors) cell = std::to_string(kEmptyCell);
    }
    return cells;
}

/// A win writes a picture there, so a damaged file must not be able to name just any folder.
bool isThumbnailFolder(const std::string& path) {
    const std::string records = KbFileUtil::getPuzzlePassRecordDirectory();
    // The search starts at the last character of the records folder, so that its closing slash can
    // be the first of "/../" and a step upwards right behind it is found too.
    return path.starts_with(records) && path.find("/../", records.size() - 1) == std::string::npos;
}

std::string joined(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells) text.append(text.empty() ? "" : " ").append(cell);
    return text;
}

ValueMap levelAndNames(const PuzzleItem& puzzle, ValueMap entries) {
    // A stage is saved without these entries, so they are kept apart from those of `writeGame`.
    entries.insert({{key::kLevel, puzzle.level}, {key::kName, puzzle.name}, {key::kTitle, puzzle.title}});
    return entries;
}

/// Adds the entries that every file has to those of its own.
void writeGame(UnfinishedGameFile::Slot slot, const PuzzleItem& puzzle, const GameProgress& progress,
               ValueMap entries) {
    // Without cells nothing is written and a file from before stays as it is. Whoever empties a
    // board must therefore remove the file too.
    if (progress.cells.empty()) return;
    entries.insert({{key::kType, static_cast<int>(puzzle.type)},
                    {key::kRecord, puzzle.recordText},
                    {key::kHints, progress.hints},
                    {key::kErrors, progress.errors},
                    {key::kCells, joined(progress.cells)}});
    // The format holds texts only.
    for (auto& [name, value] : entries) value = value.asString();
    // The player can do nothing about a failure, and the next save tries again.
    (void)plist::writeDictionary(entries, UnfinishedGameFile::path(slot));
}

}  // namespace

std::string UnfinishedGameFile::path(Slot slot) {
    // The slot's number is the index into `kFileNames`, so the two must keep the same order.
    return KbFileUtil::getRootDirectory() + kFileNames[static_cast<int>(slot)];
}

std::optional<UnfinishedGameFile> UnfinishedGameFile::read(Slot slot) {
    auto entries = KbFileUtil::readContinueDictionaryFile(path(slot));
    if (!entries) return std::nullopt;
    return UnfinishedGameFile(std::move(*entries));
}

void UnfinishedGameFile::remove(Slot slot) {
    KbFileUtil::deleteFile(path(slot));
}

void UnfinishedGameFile::writeCollectionGame(const PuzzleItem& puzzle, const GameProgress& progress) {
    // The puzzle's type picks the slot, so an unfinished black puzzle and an unfinished colour
    // puzzle can be kept side by side.
    writeGame(slotOf(puzzle.type), puzzle, progress,
              levelAndNames(puzzle, {{key::kCollectionPath, puzzle.collectionPath},
                                     {key::kThumbnailFolder, puzzle.thumbnailFolder},
                                     {key::kIndex, puzzle.index},
                                     {key::kPassed, puzzle.passed ? 1 : 0},
                                     {key::kFromPack, puzzle.isMore ? 1 : 0}}));
}

void UnfinishedGameFile::writeDailyGame(const PuzzleItem& puzzle, const std::string& date,
                                        const GameProgress& progress) {
    // Of the three kinds only this one stores the seconds; for the others `progress` starts from
    // its default time.
    writeGame(Slot::Daily, puzzle, progress,
              levelAndNames(puzzle, {{key::kSeconds, progress.seconds}, {key::kDate, date}}));
}

void UnfinishedGameFile::writeStageGame(const GuankaItem& stage, const GameProgress& progress) {
    // The puzzle is dereferenced here, so the stage must have one.
    writeGame(Slot::Stage, *stage.puzzle, progress,
              {{key::kIsFrontier, stage.isCurrent ? 1 : 0},
               {key::kStageIndex, stage.index},
               {key::kLastStageIndex, stage.lastIndex}});
}

std::string UnfinishedGameFile::puzzleName() const {
    return text(key::kName);
}

std::string UnfinishedGameFile::collectionTitle() const {
    return text(key::kTitle);
}

std::string UnfinishedGameFile::collectionPath() const {
    return text(key::kCollectionPath);
}

bool UnfinishedGameFile::isFromPack() const {
    // A missing or unreadable entry counts as not from a pack.
    return number(key::kFromPack).value_or(0) != 0;
}

bool UnfinishedGameFile::namesItsCollection() const {
    // For the pack entry its presence is enough: "0" counts too, since only the text is tested.
    return !collectionTitle().empty() && !collectionPath().empty() && !text(key::kFromPack).empty();
}

bool UnfinishedGameFile::belongsTo(std::string_view collectionPath, int puzzleIndex) const {
    // Only the last parts of the paths are compared, so a collection is still recognised when its
    // folder has another place: "a/x" matches "b/x". A missing path or index matches nothing.
    const std::string savedPath = text(key::kCollectionPath);
    return !savedPath.empty() && Utility::lastPathComponent(savedPath) == Utility::lastPathComponent(collectionPath) &&
           number(key::kIndex) == puzzleIndex;
}

std::shared_ptr<PuzzleItem> UnfinishedGameFile::puzzle() const {
    const int type = number(key::kType).value_or(-1);
    // A missing or unknown type gives null, because the record cannot be parsed without knowing
    // its type.
    if (type != PuzzleTypeBlack && type != PuzzleTypeColor) return nullptr;
    auto puzzle = PuzzleItem::parsePuzzle(text(key::kRecord), static_cast<PuzzleType>(type));
    if (puzzle) describe(*puzzle);
    return puzzle;
}

void UnfinishedGameFile::describe(PuzzleItem& puzzle) const {
    const auto take = [this](const char* name, std::string& field) {
        // An absent entry keeps what the puzzle has, but one saved as empty text replaces it.
        if (entries_.contains(name)) field = text(name);
    };
    take(key::kTitle, puzzle.title);
    take(key::kName, puzzle.name);
    take(key::kCollectionPath, puzzle.collectionPath);
    // Any folder outside the records is ignored, and the puzzle keeps the one it had.
    if (isThumbnailFolder(text(key::kThumbnailFolder))) puzzle.thumbnailFolder = text(key::kThumbnailFolder);
    puzzle.level = number(key::kLevel).value_or(puzzle.level);
    puzzle.passed = number(key::kPassed).value_or(puzzle.passed) != 0;
    puzzle.isMore = number(key::kFromPack).value_or(puzzle.isMore) != 0;
    // Accepts 0 to 999999; otherwise the index stays as it was.
    if (const auto index = number(key::kIndex); index && *index >= 0 && *index < kMostPuzzles) puzzle.index = *index;
}

GameProgress UnfinishedGameFile::progress(const PuzzleItem& puzzle) const {
    const GameProgress fresh;
    // Limits each number to what a game can have: -3 errors become 0, and a time above 359999
    // seconds becomes 359999. The cells come back empty when their count does not suit this
    // puzzle.
    return {.errors = std::clamp(number(key::kErrors).value_or(fresh.errors), 0, GameProgress::kMistakeLimit),
            .hints = std::clamp(number(key::kHints).value_or(fresh.hints), 0, GameProgress::kHintsPerGame),
            .seconds = std::clamp(number(key::kSeconds).value_or(fresh.seconds), 0, kMostSeconds),
            .cells = cellsFor(puzzle, text(key::kCells))};
}

std::string UnfinishedGameFile::date() const {
    return text(key::kDate);
}

std::optional<int> UnfinishedGameFile::stageIndex() const {
    return number(key::kStageIndex);
}

bool UnfinishedGameFile::hasCells() const {
    // Tells only that some text is there; whether it fits the puzzle is decided in `cellsFor`.
    return !text(key::kCells).empty();
}

std::string UnfinishedGameFile::text(std::string_view key) const {
    return valueForKey(entries_, key).asString();
}

std::optional<int> UnfinishedGameFile::number(std::string_view key) const {
    // Numbers are stored as texts too, so each is parsed on reading, and the caller decides what
    // none means.
    return wholeNumber(text(key));
}

}  // namespace pixtarn

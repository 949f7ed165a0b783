/*
 * Turns a one-line record into a PuzzleItem, or into null when a reader refuses its field.
 * parsePuzzle splits the record at ";" and passes the fields to readers that fill one shared
 * object, stopping at the first failure. Their order matters: the size gives the number of clue
 * lines and cells, and the palette bounds the colour indexes and cell values. parseDailyPuzzle
 * takes the kind word off the front and hands over the rest.
 */
#include "play/puzzle/PuzzleItem.h"

#include <cstdint>

#include "platform/io/Base64.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

constexpr size_t kBlackFieldCount = 5;
constexpr size_t kColorFieldCount = 6;

bool readSize(PuzzleItem& puzzle, std::string_view rows, std::string_view cols) {
    puzzle.rows = Utility::leadingDigits(rows);
    puzzle.cols = Utility::leadingDigits(cols);
    const auto isSide = [](int cells) { return cells >= 1 && cells <= PuzzleItem::kMaxSide; };
    return isSide(puzzle.rows) && isSide(puzzle.cols);
}

bool readPalette(PuzzleItem& puzzle, std::string_view field) {
    for (const std::string_view entry : Utility::splitViews(field, " ")) {
        puzzle.palette.push_back(Utility::hexColorToRgbColor(entry).withAlpha(255));
    }
    return !puzzle.palette.empty();
}

bool readClueLine(const PuzzleItem& puzzle, std::string_view text, NoteNumberLine& line) {
    const bool color = puzzle.type == PuzzleTypeColor;
    const size_t numbersPerClue = color ? 2 : 1;
    const auto numbers = Utility::splitViews(text, " ");
    line.items.reserve(numbers.size() / numbersPerClue);
    // A number without its partner at the end is dropped: in colour "3 0 2" gives one clue, and a
    // lone "0" gives none.
    for (size_t i = 0; i + numbersPerClue <= numbers.size(); i += numbersPerClue) {
        const int colorIndex = color ? Utility::leadingDigits(numbers[i + 1]) : 0;
        if (color && colorIndex >= std::ssize(puzzle.palette)) return false;
        line.items.push_back({Utility::leadingDigits(numbers[i]), colorIndex});
    }
    return true;
}

/// Whether the runs have room in a line of that many cells: runs of one colour need a blank cell between them.
bool fits(const NoteNumberLine& line, int cells) {
    // Runs of 3 and 2 need 6 cells in one colour but 5 in two. 64 bits keep a huge count from
    // overflowing the sum.
    int64_t needed = 0;
    const NoteNumberItem* previous = nullptr;
    for (const NoteNumberItem& run : line.items) {
        // A zero count takes no room and does not separate its neighbours.
        if (run.count == 0) continue;
        if (previous && previous->colorIndex == run.colorIndex) ++needed;
        needed += run.count;
        if (needed > cells) return false;
        previous = &run;
    }
    return true;
}

bool readClues(const PuzzleItem& puzzle, std::string_view field, int lineCount, int lineLength,
               std::vector<NoteNumberLine>& lines) {
    const auto texts = Utility::splitViews(field, ",");
    if (std::ssize(texts) != lineCount) return false;
    for (const std::string_view text : texts) {
        NoteNumberLine& line = lines.emplace_back();
        if (!readClueLine(puzzle, text, line) || !fits(line, lineLength)) return false;
    }
    return true;
}

bool readSolution(PuzzleItem& puzzle, std::string_view field) {
    const bool color = puzzle.type == PuzzleTypeColor;
    const int bitsPerCell = color ? 4 : 1;
    // Cell value k stands for palette entry k - 1, so a value equal to the palette's size is still
    // valid.
    const int highestValue = color ? static_cast<int>(puzzle.palette.size()) : 1;
    const int cellCount = puzzle.rows * puzzle.cols;
    // Rounded up to whole bytes: 25 colour cells take 100 bits, so 13 bytes.
    const int byteCount = (cellCount * bitsPerCell + 7) / 8;

    auto bytes = base64Decode(field);
    if (!bytes || std::ssize(*bytes) < byteCount) return false;
    // An odd colour grid has its last cell in the very last byte, even behind surplus ones.
    if (color && cellCount % 2 != 0) (*bytes)[byteCount - 1] = bytes->back();

    puzzle.solution.assign(puzzle.rows, std::vector<int>(puzzle.cols));
    int bit = 0;
    for (auto& row : puzzle.solution) {
        for (int& cell : row) {
            const auto byte = static_cast<uint8_t>((*bytes)[bit / 8]);
            // One and four bits both divide a byte, so no cell straddles two. In colour a byte
            // 0x2A gives 2 with a shift of 4, then 10 with a shift of 0.
            cell = byte >> (8 - bitsPerCell - bit % 8) & ((1 << bitsPerCell) - 1);
            if (cell > highestValue) return false;
            bit += bitsPerCell;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<PuzzleItem> PuzzleItem::parsePuzzle(std::string_view text, PuzzleType type) {
    if (type != PuzzleTypeBlack && type != PuzzleTypeColor) return nullptr;
    const bool color = type == PuzzleTypeColor;
    const auto fields = Utility::splitViews(text, ";");
    // Surplus fields are ignored.
    if (fields.size() < (color ? kColorFieldCount : kBlackFieldCount)) return nullptr;

    auto puzzle = createItem();
    puzzle->type = type;
    puzzle->recordText = text;
    const size_t firstClues = color ? 3 : 2;
    // A row is cols cells long and a column rows cells, hence the swapped arguments of the two
    // clue readers.
    const bool valid = readSize(*puzzle, fields[0], fields[1]) && (!color || readPalette(*puzzle, fields[2])) &&
                       readClues(*puzzle, fields[firstClues], puzzle->rows, puzzle->cols, puzzle->rowClues) &&
                       readClues(*puzzle, fields[firstClues + 1], puzzle->cols, puzzle->rows, puzzle->columnClues) &&
                       readSolution(*puzzle, fields[firstClues + 2]);
    return valid ? puzzle : nullptr;
}

std::shared_ptr<PuzzleItem> PuzzleItem::parseDailyPuzzle(std::string_view text) {
    const auto pieces = Utility::splitViews(text, ";");
    const size_t kindEnd = text.find(';');
    if (pieces.empty() || kindEnd == std::string_view::npos) return nullptr;

    // Cut from the text rather than joined from the pieces, so recordText holds the record
    // unchanged. Any kind word but "color" means black-and-white.
    auto puzzle = parsePuzzle(text.substr(kindEnd + 1), pieces[0] == "color" ? PuzzleTypeColor : PuzzleTypeBlack);
    if (puzzle) puzzle->level = GameLevelTypeExpert;
    return puzzle;
}

}  // namespace pixtarn

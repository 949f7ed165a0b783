/*
 * Fits a puzzle's grid and clue panels into an area and converts between cells and points.
 * `initWithPuzzleParam` must run first: it works out a clue size and a cell size for each
 * direction, and the smaller ones win, so that the cells are square and both directions fit. The
 * geometry methods then only read these stored sizes. Rows count from the top while y grows
 * upwards, so vertical positions are turned round on the way in and out. A scale enlarges the
 * cells but not the lines between them.
 */
#include "play/board/BoardUtil.h"

#include <cmath>

namespace pixtarn {
namespace {

constexpr int kMinPanelUnits = 3;
/// A clue panel takes at most this share of the area and this many design units, unless its numbers became unreadable.
constexpr double kPanelShare = 0.2;
constexpr float kMaxLeftPanel = 250;
constexpr float kMaxTopPanel = 450;
constexpr float kReadableNote = 20;
// Keeps the conversion to int in `wholeSide` within range.
constexpr float kLargestSide = 1e6f;

// Counts both outer edges and the borders between blocks. With blocks of five, 10 cells have 3
// thick lines and 12 cells have 4, the last one closing the unfinished block.
int thickLineCount(int cells) {
    return cells / kCellsPerBlock + (cells % kCellsPerBlock != 0 ? 2 : 1);
}

int unitsOfWidestRowClue(const PuzzleItem& puzzle) {
    int widest = 0;
    for (const NoteNumberLine& line : puzzle.rowClues) {
        int units = 0;
        // Row clues stand side by side, so a number of two digits takes two units: 3, 12 and 1
        // need 4.
        for (const NoteNumberItem& number : line.items) units += number.count >= 10 ? 2 : 1;
        widest = std::max(widest, units);
    }
    return widest;
}

int unitsOfTallestColumnClue(const PuzzleItem& puzzle) {
    std::size_t tallest = 0;
    // Column clues are stacked, so each number takes one unit whatever its digits.
    for (const NoteNumberLine& line : puzzle.columnClues) tallest = std::max(tallest, line.items.size());
    return static_cast<int>(tallest);
}

/// One direction of the board: the cells and the clue panel before them share what the lines leave of the area.
struct Axis {
    float area;
    int cells;
    int clueUnits;
    float maxPanel;

    [[nodiscard]] int panelUnits() const { return std::max(clueUnits, kMinPanelUnits); }
    // A grid with cells of side 0 is as long as its lines alone, which leaves the space that cells
    // and clues can share.
    [[nodiscard]] float room() const { return area - BoardUtil::kMargin - gridLength(cells, 0); }

    // Starts from equal units for cells and clues, then shrinks the clues if their panel exceeds
    // its cap. With an area of 700 and 600 of room, 15 cells and 5 units share 30 each; that panel
    // of 150 exceeds 140, so the unit becomes 28. With 20 cells and 10 units the share is 20 and
    // the cap would give 14, but the readable size lifts it back to 20.
    [[nodiscard]] float clueUnit() const {
        const auto units = static_cast<float>(panelUnits());
        const float evenShare = room() / static_cast<float>(cells + clueUnits);
        const float panel = std::min(static_cast<float>(kPanelShare * area), maxPanel);
        const float unit = units * evenShare > panel ? panel / units : evenShare;
        return std::max(unit, std::min(evenShare, kReadableNote));
    }

    // The cells get what the panel leaves: 600 of room less 5 units of 28 gives 15 cells about
    // 30.7 each. In a tiny area this can be negative, which `wholeSide` turns into 1.
    [[nodiscard]] float cellSide(float unit) const {
        return (room() - unit * static_cast<float>(panelUnits())) / static_cast<float>(cells);
    }
};

int wholeSide(float side) {
    return side >= 1 ? static_cast<int>(std::min(side, kLargestSide)) : 1;
}

/// Counts cells from the edge where the blocks of five begin, the left or the top one. A thin line is shared between
/// its two neighbours; a thick one inside the grid goes to the cell after it.
int cellIndexAt(float position, float cellSide, int count) {
    // The distance from one thick line to the next: five cells, four thin lines and one thick
    // line.
    const float block = cellOffset(kCellsPerBlock, cellSide) - kThickLine;
    const float blocks = std::trunc(position / block);
    // A position on the thick line would come out negative here; 0 gives it to the block's first
    // cell. The rest of a block stays below five steps, so the index cannot run into the next
    // block.
    const float inBlock = std::max(0.0f, position - block * blocks - (kThickLine - kThinLine / 2));
    const float index = kCellsPerBlock * blocks + std::floor(inBlock / (cellSide + kThinLine));
    // Positions outside the grid count for its first or last cell. The upper limit is applied
    // before the conversion to int.
    return index > 0 ? static_cast<int>(std::min(index, static_cast<float>(count - 1))) : 0;
}

}  // namespace

// Each cell before this one adds its side and a thin line, and each full block adds the extra
// width of its thick line.
float cellOffset(int index, float cellSide) {
    const int blocks = index / kCellsPerBlock;
    return kThickLine + static_cast<float>(index) * (cellSide + kThinLine) +
           static_cast<float>(blocks) * (kThickLine - kThinLine);
}

float gridLength(int count, float cellSide) {
    return cellOffset(count - 1, cellSide) + cellSide + kThickLine;
}

BoardUtil BoardUtil::create(const PuzzleItem& puzzle, float width, float height) {
    BoardUtil util;
    util.initWithPuzzleParam(puzzle, width, height);
    return util;
}

void BoardUtil::initWithPuzzleParam(const PuzzleItem& puzzle, float width, float height) {
    rows = puzzle.rows;
    cols = puzzle.cols;
    rowThickLines = thickLineCount(rows);
    rowThinLines = rows + 1 - rowThickLines;
    colThickLines = thickLineCount(cols);
    colThinLines = cols + 1 - colThickLines;

    const Axis across{width, cols, unitsOfWidestRowClue(puzzle), kMaxLeftPanel};
    const Axis down{height, rows, unitsOfTallestColumnClue(puzzle), kMaxTopPanel};
    leftUnits = across.panelUnits();
    topUnits = down.panelUnits();

    // The cap depends on `cols`, which is set above. Whatever it takes from the clues goes to the
    // cells below.
    const float leftUnit = std::min(across.clueUnit(), getNoteMaxWidth());
    const float topUnit = std::min(down.clueUnit(), getNoteMaxWidth());
    cellSize = wholeSide(std::min(across.cellSide(leftUnit), down.cellSide(topUnit + kTopNoteExtra)));
    noteSize = wholeSide(std::min(leftUnit, topUnit));

    boardSize = gridSize(cellSide());
    // Uses the clues' real units, not the reserved minimum of three, so a puzzle with shorter
    // clues gets a board smaller than its area.
    totalSize = {kMargin + boardSize.width + static_cast<float>(across.clueUnits) * noteSide(),
                 kMargin + boardSize.height + static_cast<float>(down.clueUnits) * (noteSide() + kTopNoteExtra)};
}

Point BoardUtil::getCellPos(int col, int row) const {
    return getWorkBoardRect().origin() + getCellPosInWorkboard(col, row, 1);
}

Point BoardUtil::getCellCenterPos(int col, int row) const {
    // Rounded down, unlike the centre inside the grid: a side of 31 gives 15 here and 15.5 there.
    const float half = std::floor(cellSide() / 2);
    return getCellPos(col, row) + Point{half, half};
}

Rect BoardUtil::cellRect(Cell cell) const {
    return Rect::of(getCellPos(cell.col, cell.row), {cellSide(), cellSide()});
}

Rect BoardUtil::getWorkBoardRect() const {
    // The grid sits in the bottom right corner, with the clue panels to its left and above it.
    return Rect::of({totalSize.width - boardSize.width, 0}, boardSize);
}

Point BoardUtil::getCellPosInWorkboard(int col, int row, float scale) const {
    const float side = cellSide() * scale;
    return {cellOffset(col, side), gridLength(rows, side) - cellOffset(row, side) - side};
}

Point BoardUtil::getCellCenterPosInWorkboard(int col, int row, float scale) const {
    const float half = cellSide() * scale / 2;
    return getCellPosInWorkboard(col, row, scale) + Point{half, half};
}

Cell BoardUtil::getIndexPosFromPosition(Point position, float scale) const {
    const float side = cellSide() * scale;
    return {cellIndexAt(position.x, side, cols), cellIndexAt(gridLength(rows, side) - position.y, side, rows)};
}

// Lines keep their thickness, so multiplying the whole position would drift away from its cell.
// Only the offset from the cell's centre is scaled: 4 to the right at scale 1 becomes 8 at scale
// 2.
Point BoardUtil::zoomedPosition(Point position, float fromScale, float toScale) const {
    const auto [col, row] = getIndexPosFromPosition(position, fromScale);
    const Point offset = (position - getCellCenterPosInWorkboard(col, row, fromScale)) * (toScale / fromScale);
    // A position on a line moves into the cell that it counts for.
    const float reach = std::max(cellSide() * toScale / 2 - kThinLine, 0.0f);
    // The reach is at least 0 because `std::clamp` needs a lower bound that does not exceed the
    // upper one.
    return getCellCenterPosInWorkboard(col, row, toScale) +
           Point{std::clamp(offset.x, -reach, reach), std::clamp(offset.y, -reach, reach)};
}

// The column count alone sets the cap, for the top panel too: 9 columns allow 60, 10 allow 50.
float BoardUtil::getNoteMaxWidth() const {
    if (cols < 10) return 60;
    if (cols < 15) return 50;
    return cols < 20 ? 30 : 25;
}

}  // namespace pixtarn

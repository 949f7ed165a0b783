/*
 * Builds puzzles from drawings and sets up a playable board around them for tests. drawnPuzzle
 * derives solution, clues and palette from rows of text, and patternPuzzle generates such rows
 * from waves. BoardRig then places toolbar, mouse pad and board, passes toolbar events on to the
 * board, and counts what the board reports.
 */
#include "support/BoardRig.h"

#include <cmath>

#include "play/board/ErrorShowLayer.h"
#include "services/ColorDef.h"

namespace pixtarn {
namespace {

constexpr Color kColors[] = {{220, 60, 50},   {250, 210, 70}, {50, 110, 200},  {70, 160, 90}, {40, 40, 50},
                             {240, 150, 190}, {130, 80, 40},  {160, 220, 240}, {130, 70, 180}};
constexpr float kBoardBottom = 800;
constexpr float kBoardHeight = 1580;

// Turns a line of cell values into runs of a count and a palette index, which is the value less 1.
// A new run starts at each change of colour, even without a blank between: 1 1 2 0 2 gives {2, 0},
// {1, 1}, {1, 1}.
NoteNumberLine cluesOf(const std::vector<int>& values) {
    NoteNumberLine line;
    int previous = 0;
    for (const int value : values) {
        if (value != 0 && value != previous) line.items.push_back({0, value - 1});
        if (value != 0) ++line.items.back().count;
        previous = value;
    }
    // A blank line still gets one item, with count 0.
    if (line.items.empty()) line.items.push_back({0, 0});
    return line;
}

}  // namespace

Ref<PuzzleItem> drawnPuzzle(const std::vector<std::string>& rows) {
    auto puzzle = PuzzleItem::createItem();
    puzzle->rows = static_cast<int>(rows.size());
    puzzle->cols = static_cast<int>(rows.front().size());
    std::vector<std::vector<int>> columns(puzzle->cols);
    int colors = 0;
    for (const std::string& row : rows) {
        std::vector<int>& values = puzzle->solution.emplace_back();
        for (const char sign : row) {
            const int value = sign == '.' ? 0 : sign == '#' ? 1 : sign - '0';
            // "#" and "1" both store 1, but only digits raise the colour count. A drawing of "#"
            // alone therefore stays black-and-white, while one with "1" becomes a colour puzzle
            // with one palette entry.
            if (sign != '#') colors = std::max(colors, value);
            // The number of values so far is the current column, so this must come before the
            // value is added to its row. No row may be longer than the first, which sets the
            // number of columns.
            columns[values.size()].push_back(value);
            values.push_back(value);
        }
        puzzle->rowClues.push_back(cluesOf(values));
    }
    for (const std::vector<int>& column : columns) puzzle->columnClues.push_back(cluesOf(column));
    puzzle->type = colors > 0 ? PuzzleTypeColor : PuzzleTypeBlack;
    puzzle->palette.assign(kColors, kColors + colors);
    return puzzle;
}

Ref<PuzzleItem> patternPuzzle(int cols, int rows, int colors) {
    std::vector<std::string> drawing(rows, std::string(cols, '.'));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const double height = std::sin(x * 0.9 + y * 0.2) + std::cos(y * 0.8 - x * 0.15) + std::sin((x + y) * 0.11);
            if (height < 0.2) continue;
            // Colours change in patches 4 cells wide and 3 high: with 3 colours, x = 9 and y = 4
            // give (2 + 1) % 3 = 0, the digit 1.
            drawing[y][x] = colors == 0 ? '#' : static_cast<char>('1' + (x / 4 + y / 3) % colors);
        }
    }
    return drawnPuzzle(drawing);
}

std::vector<std::string> halfSolved(const PuzzleItem& puzzle) {
    std::vector<std::string> cells;
    for (int row = 0; row < puzzle.rows; ++row) {
        // Saved cells hold the value less 1, so blank is -1 and colour 1 is 0; the lower rows get
        // -2. With 5 rows, the upper 2 count as solved.
        for (const int value : puzzle.solution[row])
            cells.push_back(std::to_string(row < puzzle.rows / 2 ? value - 1 : -2));
    }
    return cells;
}

BoardRig::BoardRig(const Ref<PuzzleItem>& puzzle, bool errorLimit, ToolbarType layout,
                   const std::vector<std::string>& savedCells, Size area) {
    if (area.width <= 0) area = {width(), kBoardHeight};
    addChild(ColorLayer::create(ColorDef::getSceneDefaultBackColor()));
    pad = addChild(MouseLayer::createLayer());
    toolbar = addChild(ToolbarLayer::createToolbar(puzzle->palette, this));
    toolbar->place(anchor::kTop, {width() / 2, kBoardBottom});
    board = addChild(BoardLayer::create(area.width, area.height, *toolbar, *pad, this));
    board->updateBoardWithPuzzle(puzzle, errorLimit, savedCells);
    board->setPosition({std::trunc((width() - board->width()) / 2), kBoardBottom});
    // Comes last because it uses both the toolbar and the board.
    toolbarSwitchBarClicked(layout);
}

Point BoardRig::padPoint(MouseTouchArea band) const {
    // The bands lie 150 apart from the top down: band 0 is touched at height 525, band 1 at 375.
    return pad->getGlobalLeftBottomPos() + Point{100, 525 - 150 * static_cast<float>(band)};
}

Point BoardRig::keyPoint(const Driver& driver, KeyPadKind kind, DirectionType direction) {
    const Node& cross = *driver.findAll<KeyPad>().at(static_cast<std::size_t>(kind))->children().front();
    return cross.children().at(direction)->screenBox().center();
}

void BoardRig::toolbarSwitchBarClicked(ToolbarType next) {
    toolbar->setType(next, !board->getErrorLimit());
    board->showSelectCell(false);
    board->showMouseLayer(false);
    board->resetFocusCellIfNeeded();
}

void BoardRig::checkButtonClicked() {
    if (auto overlay = board->getCheckErrorMask()) addChild(std::move(overlay));
}

bool BoardRig::notifyHintClickedEvent() {
    if (hintsLeft == 0) return false;
    --hintsLeft;
    return true;
}

void BoardRig::notifyGameResultToMainPage(const GameResult& result, bool solved) {
    if (result.won && solved) ++wins;
}

void zoomInAt(Driver& driver, Point point) {
    driver.tapImage("tb-zoom-in.png");
    driver.tap(point);
}

}  // namespace pixtarn

// The board's rows and columns, and the marking of the clue numbers that they satisfy.

#include "play/board/BoardLayer.h"
#include "services/SettingFactory.h"

namespace pixtarn {

void BoardLayer::checkNoteForCell(Cell cell) {
    isBlack() ? checkNoteForCellBlack(cell) : checkNoteForCellColor(cell);
}

// Collects rows and columns in a set first, so each is judged once. Three cells side by side in
// one row touch one row and three columns: four checks instead of six.
void BoardLayer::checkNoteForCellBlackArray(const std::vector<Cell>& cells) {
    LineSet touched = lineSet(false);
    for (const Cell cell : cells) touched.add(cell);
    checkLines(linesIn(touched), checkLineBlack_Brisko);
}

void BoardLayer::checkAllNotes() {
    if (!puzzle_ || !toolbar_) return;
    isBlack() ? checkNoteForAllCellBlack() : checkNoteForAllCellColor();
}

void BoardLayer::checkLines(const std::vector<Line>& lines, Judge judge) {
    const bool autoCheck = isSettingOn(setting::kAutoCheckEnable);
    for (const Line line : lines) {
        // The judge has to return at least one entry per clue number, in the order in which read
        // listed them, since done is indexed by the position of the number.
        const std::vector<bool> done = judge(read(line), autoCheck);
        const auto numbers = numbersOf(line);
        for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i]->doneItem(done[i]);
    }
}

std::span<NoteCellItem* const> BoardLayer::numbersOf(Line line) const {
    // The span does not own the numbers; they belong to the panel, and must not be used after it
    // is gone.
    return (line.panel == PanelTypeLeft ? leftPanel_ : topPanel_)->numbers(line.index);
}

std::vector<Cell> BoardLayer::cellsOf(Line line) const {
    const bool isRow = line.panel == PanelTypeLeft;
    // A row has as many cells as the board has columns, and the other way round. Cell takes the
    // column first, so the running index changes sides with the direction.
    std::vector<Cell> cells(isRow ? util_.cols : util_.rows);
    for (int i = 0; i < std::ssize(cells); ++i) cells[i] = isRow ? Cell{i, line.index} : Cell{line.index, i};
    return cells;
}

// Takes a snapshot for the judges and for the automatic X marks. marks and solution run in
// parallel: the same index means the same cell, from left to right or by rising row index.
ClueLine BoardLayer::read(Line line) const {
    ClueLine state;
    for (const Cell cell : cellsOf(line)) {
        state.marks.push_back(cellAt(cell).mark());
        state.solution.push_back(rightMark(*puzzle_, cell));
    }
    for (const NoteCellItem* number : numbersOf(line)) state.numbers.push_back(number->number());
    return state;
}

BoardLayer::LineSet BoardLayer::lineSet(bool all) const {
    // With true, the set holds every line of the board; with false, it starts empty and lines are
    // added cell by cell.
    return {std::vector<bool>(util_.rows, all), std::vector<bool>(util_.cols, all)};
}

std::vector<BoardLayer::Line> BoardLayer::linesThrough(Cell cell) {
    // The panel stands for the direction: the left panel has the clues of the rows, the top panel
    // those of the columns.
    return {{PanelTypeLeft, cell.row}, {PanelTypeTop, cell.col}};
}

std::vector<BoardLayer::Line> BoardLayer::linesIn(const LineSet& set) {
    std::vector<Line> lines;
    // Lists the rows before the columns, each by rising index. autoFillX crosses cells in this
    // order, so it also settles the order of the changes in an undo step.
    for (const PanelType panel : {PanelTypeLeft, PanelTypeTop}) {
        const std::vector<bool>& members = panel == PanelTypeLeft ? set.rows : set.cols;
        for (int i = 0; i < std::ssize(members); ++i) {
            if (members[i]) lines.push_back({panel, i});
        }
    }
    return lines;
}

}  // namespace pixtarn

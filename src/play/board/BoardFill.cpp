// How the board carries out the fill rules: strokes, automatic X marks, undo, hints, the win and the error check.

#include "play/board/BoardLayer.h"
#include "play/board/ErrorShowLayer.h"
#include "play/toolbar/ToolbarLayer.h"
#include "services/AudioHelper.h"
#include "services/SettingFactory.h"

namespace pixtarn {

// Every stroke passes through here, whether from touch, pad, key or hint. The state of the stroke
// before, including its lines due for automatic X marks, is dropped before the first cell is
// marked.
void BoardLayer::beginStroke(Cell cell, ToolbarFillType tool) {
    stroke_ = {};
    stroke_.tool = tool;
    stroke_.start = cell;
    resetAutoFillArray();
    if (!errorLimit_) history_.beginStroke();
    realFillCellWith(cell, tool);
}

// The first cell settles how the whole stroke behaves without an error limit: its mark and the
// tool are stored once, and later cells are decided against them. Both have to be set before
// continueStroke, which reads them.
void BoardLayer::realFillCellWith(Cell cell, ToolbarFillType tool) {
    const Mark first = cellAt(cell).mark();
    fillBlackInfor_ = {first.type, tool};
    fillColorInfor_ = FillColorInfor::prepare(tool, first, rightMark(*puzzle_, cell), chosenFill());
    continueStroke(cell);
}

void BoardLayer::continueStroke(Cell cell) {
    // Stored even if the cell ends up unchanged, so a finger or pad tip that stays in the cell
    // does not try it again with each movement.
    stroke_.last = cell;
    const ToolbarFillType tool = stroke_.tool;
    bool changed = false;
    // With an error limit each cell is judged by itself against the solution; without one the rule
    // taken from the first cell applies.
    if (errorLimit_) {
        changed = isBlack() ? normalModeFillBlackCellAt(tool, cell) : normalModeFillColorCellAt(tool, cell);
    } else {
        changed = isBlack() ? classicModeFillBlackCellAt(cell) : classicModeFillColorCellAt(tool, cell);
    }
    if (changed) checkNoteForCell(cell);
}

void BoardLayer::finishStroke() {
    stroke_.stopped = false;
    // The order counts: the automatic X marks enter the history before it is combined, so they can
    // join the stroke's undo step, and the win is checked once all marks are set.
    autoFillX();
    combineHistoryIfNeeded();
    notifyPlaySceneIfWin();
}

void BoardLayer::actOnSelectedCell(ToolbarFillType tool) {
    beginStroke(selectedCell(), tool);
    // A single action keeps its automatic X marks as an undo step of their own.
    history_.forgetStroke();
    finishStroke();
}

bool BoardLayer::normalModeFillBlackCellAt(ToolbarFillType tool, Cell cell) {
    return carryOut(decideWithLimit(tool, cellAt(cell).mark(), rightMark(*puzzle_, cell), Mark::fill()), cell);
}

bool BoardLayer::normalModeFillColorCellAt(ToolbarFillType tool, Cell cell) {
    return carryOut(decideWithLimit(tool, cellAt(cell).mark(), rightMark(*puzzle_, cell), chosenFill()), cell);
}

bool BoardLayer::classicModeFillBlackCellAt(Cell cell) {
    return carryOut(fillBlackInfor_.decide(cellAt(cell).mark(), rightMark(*puzzle_, cell)), cell);
}

bool BoardLayer::classicModeFillColorCellAt(ToolbarFillType tool, Cell cell) {
    return carryOut(fillColorInfor_.decide(tool, cellAt(cell).mark()), cell);
}

std::optional<Mark> BoardLayer::chosenFill() const {
    // Without a toolbar the colour index passed on is -1.
    return fillMark(puzzle_->type, puzzle_->palette, toolbar_ ? toolbar_->selectedColorIndex() : -1);
}

// Returns true only if a mark was put, which is what makes continueStroke check the clues. Pass
// leaves the stroke running and silent, Accept marks and goes on, and every other kind stops the
// stroke. A refusal, or a reveal that the delegate turns down, plays a sound and leaves the cell
// as it was.
bool BoardLayer::carryOut(const FillDecision& decision, Cell cell) {
    using Kind = FillDecision::Kind;
    if (decision.kind == Kind::Pass) return false;
    if (decision.kind != Kind::Accept) stroke_.stopped = true;
    // The delegate is asked for a hint only for a Reveal, thanks to the short circuit; asking in
    // other cases would report hints that nobody requested.
    if (decision.kind == Kind::Refuse || (decision.kind == Kind::Reveal && !tryToHintCell())) {
        playSoundFile("invalid");
        return false;
    }

    // Has to come before showMistake, which picks its animation by the mark that the cell now has.
    putMark(cell, decision.mark);
    if (decision.kind == Kind::Mistake) {
        showMistake(cell);
    } else {
        playSoundFile(decision.kind == Kind::Reveal ? "hint" : "input");
    }
    return true;
}

void BoardLayer::putMark(Cell cell, const Mark& mark) {
    // Both adding and removing a fill can change whether a line has its exact fills; an X on an
    // empty cell cannot. The old mark has to be read before it is replaced below.
    const bool changesFills = mark.isFill() || cellAt(cell).mark().isFill();
    if (changesFills && isSettingOn(setting::kAutoFillEnable)) changedLines_.add(cell);
    itemAt(cell).setMark(mark, true);
}

void BoardLayer::showMistake(Cell cell) {
    playSoundFile("invalid");
    // Touches and keys check this flag and start no stroke while the mistake is being shown, if
    // there is an error limit; hints wait in either case.
    blinking_ = true;
    const auto finished = [this] { cellAnimateFinish(); };
    if (CellItem& item = itemAt(cell); item.mark().isFill()) {
        item.animateColor(finished);
    } else {
        item.animateX(finished);
    }
    if (delegate_) delegate_->notifyInputErrorEvent();
}

void BoardLayer::autoFillX() {
    UndoStep step;
    // Only lines whose fills changed in this stroke are looked at, not the whole board.
    for (const Line line : linesIn(changedLines_)) autoFillLine(line, step);
    resetAutoFillArray();
    // In black-and-white an X can close off a run, and so complete a clue.
    if (isBlack()) {
        std::vector<Cell> crossed;
        for (const HistoryState& change : step) crossed.push_back(change.cell);
        checkNoteForCellBlackArray(crossed);
    }
    history_.add(std::move(step));
}

void BoardLayer::autoFillLine(Line line, UndoStep& step) {
    // A line gets its X marks only when its fills agree with the solution, so a wrong fill in it
    // holds them back.
    if (const ClueLine state = read(line); !hasExactFills(state.marks, state.solution)) return;
    for (const Cell cell : cellsOf(line)) {
        // Only empty cells are crossed, so the player's own marks stay. A cell on both a finished
        // row and a finished column is crossed with the row and skipped with the column, and thus
        // recorded once.
        if (!cellAt(cell).mark().isEmpty()) continue;
        step.push_back(HistoryState::createCellState(cell, puzzle_->type, Mark::empty(), Mark::cross()));
        itemAt(cell).fillX(false);
    }
}

bool BoardLayer::undo() {
    if (history_.empty() || result_.won) {
        playSoundFile("invalid");
        return false;
    }
    playSoundFile("btn");
    for (const HistoryState& change : history_.takeNewest()) {
        // Goes to the item directly instead of through putMark, so undoing a fill does not note
        // its lines for new automatic X marks.
        itemAt(change.cell).setMark(change.oldMark, false);
        checkNoteForCell(change.cell);
    }
    return true;
}

bool BoardLayer::toolBarHint() {
    if (!puzzle_ || blinking_) return false;
    actOnSelectedCell(ToolbarFillTypeHint);
    return true;
}

bool BoardLayer::tryToHintCell() {
    // Without a delegate no hint is granted, and the reveal ends as a refusal.
    return delegate_ && delegate_->notifyHintClickedEvent();
}

bool BoardLayer::checkGameWin() const {
    return puzzle_ && std::ranges::all_of(cells_, &CellItem::isCorrectCell);
}

void BoardLayer::notifyPlaySceneIfWin() {
    if (result_.won || !delegate_ || !checkGameWin()) return;
    // Set before the delegate is told, so a win is reported once, and undo refuses from here on.
    result_.won = true;
    delegate_->notifyGameResultToMainPage(result_, true);
}

std::vector<Cell> BoardLayer::wrongCells() const {
    std::vector<Cell> wrong;
    for (const CellItem* item : cells_) {
        if (isWrongMark(item->mark(), rightMark(*puzzle_, item->cell()))) wrong.push_back(item->cell());
    }
    return wrong;
}

Ref<ErrorShowLayer> BoardLayer::getCheckErrorMask() const {
    std::vector<Rect> rects;
    for (const Cell cell : wrongCells()) rects.push_back(util_.cellRect(cell).movedBy(position()));
    // Null means that there is nothing to show, so the caller has to check for it.
    if (rects.empty()) return nullptr;
    return ErrorShowLayer::createLayer(isBlack(), getGlobalWorkBoardRect(), rects);
}

void BoardLayer::correctAllWrongCell() {
    // wrongCells returns a finished list, so erasing cells does not disturb the loop.
    for (const Cell cell : wrongCells()) itemAt(cell).erase(true);
}

}  // namespace pixtarn

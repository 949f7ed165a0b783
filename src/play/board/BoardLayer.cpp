// The board's set-up and its selection.

#include "play/board/BoardLayer.h"

#include <cmath>

#include "play/board/NumberLineLayer.h"
#include "play/board/SelectLayer.h"
#include "play/toolbar/ToolbarLayer.h"
#include "services/ColorDef.h"
#include "services/Notifications.h"

namespace pixtarn {
namespace {

// The longer side decides for both rulers: a 10 by 10 grid has none, a 10 by 11 grid has two.
constexpr int kMostLinesWithoutRulers = 10;
constexpr Color kHighlightColor{99, 174, 248, 60};
constexpr int kSelectionZOrder = 24;

}  // namespace

BoardLayer::BoardLayer(Size area, ToolbarLayer* toolbar, MouseLayer* mousePad, PlayPageEventDelegate* delegate)
    : ColorLayer(ColorDef::getBoardBackColor()),
      area_(area),
      toolbar_(toolbar),
      mousePad_(mousePad),
      delegate_(delegate) {
    // Without a toolbar the board is only looked at, so neither the observer nor the touch
    // listener is set up. The callbacks hold a plain `this`.
    if (!toolbar_) return;
    observe(notification::kAutoCheck, [this](const Value&) { didNotifyAutoCheckChanged(); });
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); }});
}

Ref<BoardLayer> BoardLayer::create(float width, float height, ToolbarLayer& toolbar, MouseLayer& mousePad,
                                   PlayPageEventDelegate* delegate) {
    return std::make_shared<BoardLayer>(Size{width, height}, &toolbar, &mousePad, delegate);
}

Ref<BoardLayer> BoardLayer::createBoardShow(float width, float height) {
    return std::make_shared<BoardLayer>(Size{width, height}, nullptr, nullptr, nullptr);
}

// The puzzle must be stored before `build`, which reads it for every size and cell. Clearing the
// result lets the new game be won afresh.
bool BoardLayer::updateBoardWithPuzzle(Ref<const PuzzleItem> puzzle, bool errorLimit,
                                       const std::vector<std::string>& savedCells) {
    if (!puzzle) return false;
    puzzle_ = std::move(puzzle);
    errorLimit_ = errorLimit;
    result_ = {};
    history_.clear();
    build();

    // A 5 by 5 puzzle needs exactly 25 values. Any other count, such as the empty default, leaves
    // the freshly built board as it is and still returns true.
    if (savedCells.size() == cells_.size()) {
        std::vector<Mark> marks;
        marks.reserve(savedCells.size());
        for (const std::string& value : savedCells) marks.push_back(markFromProgress(*puzzle_, value));
        restoreMarks(marks);
        // With the limit on, wrong marks from the saved text are corrected first, so the clues are
        // judged on the corrected marks.
        if (errorLimit_) correctAllWrongCell();
        checkAllNotes();
    }
    return true;
}

// Sizes are compared by their whole part, so going from 320.2 to 320.9 rebuilds nothing. A zoomed
// board is rebuilt even at the same size, because `build` is what ends the zoom here.
void BoardLayer::resizeBoardSize(float width, float height) {
    const bool sameArea =
        std::trunc(width) == std::trunc(area_.width) && std::trunc(height) == std::trunc(area_.height);
    if (sameArea && !isZoomed()) return;
    area_ = {width, height};
    if (!puzzle_) return;

    // The marks are copied out first, since `build` replaces the cells that hold them.
    const std::vector<Mark> marks = allMarks();
    build();
    restoreMarks(marks);
    checkAllNotes();
}

// Works on the existing nodes instead of calling `build`, so a zoom stays as it is. Every cell
// goes back to a default mark.
bool BoardLayer::restartBoard() {
    if (!puzzle_) return false;
    stroke_ = {};
    blinking_ = false;
    history_.clear();
    resetAutoFillArray();
    leftPanel_->resetAllNotes();
    topPanel_->resetAllNotes();
    restoreMarks(std::vector<Mark>(cells_.size()));
    resetFocusCellIfNeeded();
    return true;
}

// Only the change from off to on restarts. Without a puzzle the restart does nothing, but the
// setting is still stored for the next change.
void BoardLayer::changeErrorLimit(bool on) {
    if (on && !errorLimit_) restartBoard();
    errorLimit_ = on;
    history_.clear();
}

// Lays the whole board out again from `puzzle_` and `area_`, both of which must be set. Marks are
// not kept; callers that need them restore them afterwards.
void BoardLayer::build() {
    removeAllChildren();
    // These nodes are not recreated on every build, so their pointers are cleared here. The other
    // node pointers are assigned again by the add methods below.
    leftRuler_ = topRuler_ = nullptr;
    clipFrame_ = nullptr;
    zoomIndex_ = -1;
    stroke_ = {};
    blinking_ = false;

    // Everything below measures itself by `util_`, so it comes first. The grid must also exist
    // before the cells, which are placed in it.
    util_.initWithPuzzleParam(*puzzle_, area_.width, area_.height);
    setContentSize(util_.totalSize);
    setScaleSizeArray();
    resetAutoFillArray();
    addGrid();
    addPanels();
    addCells();
    addSelection();
}

void BoardLayer::addGrid() {
    boardClip_ = addClip(util_.getWorkBoardRect());
    grid_ = boardClip_->addChild(BoardBackLayer::create({}, util_));
    // On a small grid both ruler pointers stay null, so code that uses them has to check.
    if (std::max(util_.rows, util_.cols) <= kMostLinesWithoutRulers) return;

    // The rulers belong to the clip window and not to the grid, and they start hidden.
    leftRuler_ = boardClip_->addChild(NumberLineLayer::create(util_.rows, util_.cellSide(), NumLineTypeLeft));
    topRuler_ = boardClip_->addChild(NumberLineLayer::create(util_.cols, util_.cellSide(), NumLineTypeTop));
    topRuler_->place(anchor::kTopLeft, {0, boardClip_->height()});
    leftRuler_->setVisible(false);
    topRuler_->setVisible(false);
}

void BoardLayer::addPanels() {
    const Rect grid = util_.getWorkBoardRect();
    auto left = LeftTopPaneLayer::create(util_, *puzzle_, PanelTypeLeft);
    // The clip takes its size from the panel, so it is made before the panel is moved into it. The
    // panel's right edge meets the grid's left one.
    leftClip_ = addClip(Rect::of({grid.x - left->width(), 0}, left->contentSize()));
    leftPanel_ = leftClip_->addChild(std::move(left));

    auto top = LeftTopPaneLayer::create(util_, *puzzle_, PanelTypeTop);
    topClip_ = addClip(Rect::of({grid.x, grid.top()}, top->contentSize()));
    topPanel_ = topClip_->addChild(std::move(top));
}

void BoardLayer::addCells() {
    // The order of filling must match `indexOf`: with 5 columns, row 2 and column 3 are entry 13.
    cells_.clear();
    const Size size{util_.cellSide(), util_.cellSide()};
    for (int row = 0; row < util_.rows; ++row) {
        for (int col = 0; col < util_.cols; ++col) {
            auto cell = CellItem::createCellItem(&history_, puzzle_->type);
            // Solution values are shifted down by one, so 0 becomes -1 and 1 becomes 0.
            cell->updateCellItem(col, row, puzzle_->solution[row][col] - 1, size,
                                 util_.getCellCenterPosInWorkboard(col, row, 1));
            // The grid takes the cell over; `cells_` keeps a plain pointer that is valid only as
            // long as the grid's cell.
            cells_.push_back(grid_->setCell(std::move(cell)));
        }
    }
}

void BoardLayer::addSelection() {
    // The two bars span the whole board, so they cross the clue panels as well as the grid.
    rowHighlight_ = addChild(ColorLayer::create(kHighlightColor, {width(), util_.cellSide()}), kSelectionZOrder);
    colHighlight_ = addChild(ColorLayer::create(kHighlightColor, {util_.cellSide(), height()}), kSelectionZOrder);
    selectFrame_ = addChild(std::make_shared<SelectLayer>(util_.cellSide()), kSelectionZOrder);
    showSelectCell(false);
    moveSelectCellTo(middleCell().col, middleCell().row);
}

// Needs at least one mark for each cell, row by row. Cells that already have the right mark are
// left alone.
void BoardLayer::restoreMarks(const std::vector<Mark>& marks) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i]->mark() != marks[i]) cells_[i]->setMark(marks[i], false);
    }
}

std::vector<Mark> BoardLayer::allMarks() const {
    std::vector<Mark> marks;
    marks.reserve(cells_.size());
    for (const CellItem* cell : cells_) marks.push_back(cell->mark());
    return marks;
}

Cell BoardLayer::selectedCell() const {
    // Before the first build there is no frame, and a default cell is returned.
    return selectFrame_ ? selectFrame_->cell() : Cell{};
}

void BoardLayer::moveSelectCellTo(int col, int row) {
    if (!puzzle_) return;
    // A cell outside the grid becomes the nearest one inside, so column -1 selects column 0.
    const Cell cell{std::clamp(col, 0, util_.cols - 1), std::clamp(row, 0, util_.rows - 1)};
    const Rect rect = util_.cellRect(cell);
    rowHighlight_->setPosition({0, rect.y});
    colHighlight_->setPosition({rect.x, 0});
    selectFrame_->setCell(cell);
    selectFrame_->setPosition(rect.center());
}

bool BoardLayer::moveSelectCellToNext(DirectionType direction) {
    const Cell from = selectedCell();
    switch (direction) {
        case DirectionTypeLeft:
            moveSelectCellTo(from.col - 1, from.row);
            break;
        case DirectionTypeUp:
            moveSelectCellTo(from.col, from.row - 1);
            break;
        case DirectionTypeRight:
            moveSelectCellTo(from.col + 1, from.row);
            break;
        case DirectionTypeDown:
            moveSelectCellTo(from.col, from.row + 1);
            break;
        default:
            break;
    }
    // Clamping makes a step over the edge end where it began: left from column 0 asks for -1,
    // stays at 0 and returns false.
    return selectedCell() != from;
}

void BoardLayer::moveMosueLayerTo(int col, int row) {
    moveSelectCellTo(col, row);
    // The pad lies in the board's parent, so the board's position is added. Only the selection is
    // clamped, so the cell should be inside the grid.
    if (mousePad_) mousePad_->moveTipTo(position() + util_.getCellCenterPos(col, row));
}

void BoardLayer::showSelectCell(bool show) {
    if (!puzzle_) return;
    rowHighlight_->setVisible(show);
    colHighlight_->setVisible(show);
    selectFrame_->setVisible(show);
}

void BoardLayer::showMouseLayer(bool show) {
    if (mousePad_) mousePad_->setVisible(show);
}

void BoardLayer::resetFocusCellIfNeeded() {
    // With the normal toolbar, selection and pad are left as they are, not hidden.
    if (!toolbar_ || toolbar_->toolbarType() == ToolbarTypeNormal) return;
    showSelectCell(true);
    showMouseLayer(toolbar_->toolbarType() == ToolbarTypeMouse);
    moveMosueLayerTo(middleCell().col, middleCell().row);
}

}  // namespace pixtarn

// Turns touches on the grid, drags of the mouse pad and direction keys into strokes, pans and zooms.

#include <cstdlib>
#include <utility>

#include "play/board/BoardLayer.h"
#include "play/toolbar/ToolbarLayer.h"

namespace pixtarn {
namespace {

bool isArrow(DirectionType direction) {
    // Relies on the four directions standing first in DirectionType, with DirectionTypeDown as the
    // last of them.
    return direction <= DirectionTypeDown;
}

Point clampInto(Point point, const Rect& rect) {
    return {std::clamp(point.x, rect.x, rect.right()), std::clamp(point.y, rect.y, rect.top())};
}

}  // namespace

// Returning true claims the touch, so that its moves and its end arrive here. False is also the
// answer where the touch has done all its work already, as with a zoom.
bool BoardLayer::onTouchBegan(const Touch& touch) {
    if (!puzzle_) return false;
    panning_ = false;
    lastTouch_ = touch.location;
    switch (toolbar_->toolbarType()) {
        case ToolbarTypeNormal:
            return gridTouchBegan(touch);
        case ToolbarTypeMouse:
            return mousePadTouchBegan(touch);
        case ToolbarTypeKeyboard:
            return !isZoomed() && selectCellUnder(touch);
    }
    return false;
}

void BoardLayer::onTouchMoved(const Touch& touch) {
    switch (toolbar_->toolbarType()) {
        case ToolbarTypeNormal:
            if (panning_) {
                // Moves the board by the step since the last event, so lastTouch_ may be updated
                // only after this, at the end of the method.
                moveBoard(touch.location - lastTouch_);
            } else {
                handleTouchMoveAndEnd(touch);
            }
            break;
        case ToolbarTypeMouse:
            mousePadTouchMoved(touch);
            break;
        case ToolbarTypeKeyboard:
            selectCellUnder(touch);
            break;
    }
    lastTouch_ = touch.location;
}

void BoardLayer::onTouchEnded(const Touch& touch) {
    if (toolbar_->toolbarType() == ToolbarTypeMouse) {
        mousePadTouchEnded(touch);
        return;
    }
    // The lifting point counts as one more move, so the cell under it still joins the stroke.
    // panning_ is cleared only afterwards, or the end of a pan would be taken for part of a
    // stroke.
    onTouchMoved(touch);
    const bool panned = std::exchange(panning_, false);
    if (toolbar_->toolbarType() == ToolbarTypeNormal && !panned) finishStroke();
}

void BoardLayer::onTouchCancelled(const Touch& touch) {
    // A cancelled stroke on the grid is finished like any other: its marks stay and it gets its
    // automatic X marks.
    if (toolbar_->toolbarType() == ToolbarTypeNormal) onTouchEnded(touch);
    if (toolbar_->toolbarType() == ToolbarTypeMouse) mousePadTouchCancelled(touch);
}

Point BoardLayer::toGrid(Point location) const {
    // Subtracting the grid's own position as well keeps the result right when the board is panned
    // or zoomed.
    return location - getGlobalWorkBoardRect().origin() - grid_->position();
}

Cell BoardLayer::nearestCell(Point location) const {
    return util_.getIndexPosFromPosition(toGrid(location), zoomScale());
}

std::optional<Cell> BoardLayer::cellUnder(Point location) const {
    // The clip area is relative to this layer's position, unlike the touch. Cells that are panned
    // out of it cannot be hit.
    if (!getClipWorkBoardRect().contains(location - position())) return std::nullopt;
    return nearestCell(location);
}

bool BoardLayer::selectCellUnder(const Touch& touch) {
    const std::optional<Cell> cell = cellUnder(touch.location);
    if (cell) moveSelectCellTo(cell->col, cell->row);
    return cell.has_value();
}

/// True if this is the moment at which the lock is decided.
bool BoardLayer::decideDragLock(Cell reached) {
    if (stroke_.lock != DragLock::Undecided || reached == stroke_.start) return false;
    // From column 3, row 3 to column 4, row 5 the distances are 1 and 2, so the stroke keeps to
    // the column. An even diagonal keeps to the row.
    const bool steep = std::abs(reached.col - stroke_.start.col) < std::abs(reached.row - stroke_.start.row);
    stroke_.lock = steep ? DragLock::Column : DragLock::Row;
    return true;
}

// The touch layout

bool BoardLayer::gridTouchBegan(const Touch& touch) {
    const std::optional<Cell> cell = cellUnder(touch.location);
    if (!cell) {
        // Outside the grid a touch can only pan, and if it may not, it is left to others.
        panning_ = startsPan(touch.location);
        return panning_;
    }
    if (toolbar_->fillType() == ToolbarFillTypeZoom) {
        zoomInAt(touch.location);
        // Zooming is a single action: the tool falls back to filling at once, and false keeps this
        // touch from marking a cell.
        toolbar_->fillTypeButtonClicked(ToolbarFillTypeBlock);
        return false;
    }
    if (errorLimit_ && blinking_) return false;

    beginStroke(*cell, toolbar_->fillType());
    if (!stroke_.stopped) return true;
    // The first cell has already ended the stroke, by a mistake, a refusal or a hint. Since false
    // is returned, no end event will follow, so the stroke is finished here as a single action.
    history_.forgetStroke();
    finishStroke();
    return false;
}

bool BoardLayer::startsPan(Point location) const {
    // At full size there is nothing to pan, and touches on the buttons around the board must reach
    // the buttons.
    if (!isZoomed() || toolbar_->getNormalTypeButtonArea().contains(location)) return false;
    if (!delegate_) return true;
    const std::optional<Rect> timer = delegate_->getTimerBtnRect();
    return !delegate_->getHeadGobackBtnRect().contains(location) &&
           !delegate_->getHeadMenuBtnRect().contains(location) && !(timer && timer->contains(location));
}

void BoardLayer::handleTouchMoveAndEnd(const Touch& touch) {
    const std::optional<Cell> reached = cellUnder(touch.location);
    if (!reached || stroke_.stopped) return;
    decideDragLock(*reached);
    // With the lock on column 3, a finger at column 5, row 7 marks column 3, row 7. While
    // undecided, the finger is still in the start cell, and the second form gives just that cell.
    const Cell target = stroke_.lock == DragLock::Column ? Cell{stroke_.start.col, reached->row}
                                                         : Cell{reached->col, stroke_.start.row};
    if (target != stroke_.last) continueStroke(target);
}

// The mouse pad

bool BoardLayer::mousePadTouchBegan(const Touch& touch) {
    padArea_ = mousePad_->getTouchArea(touch.location);
    if (padArea_ == MouseTouchAreaNone) {
        // A touch beside the pad only brings the pad to the touched cell; it starts no stroke.
        if (const std::optional<Cell> cell = cellUnder(touch.location)) moveMosueLayerTo(cell->col, cell->row);
        return false;
    }
    if (errorLimit_ && blinking_) return false;
    // Dragging the move area shifts the pad without marking, so no stroke is begun, and none is
    // finished in mousePadTouchEnded.
    if (padArea_ == MouseTouchAreaMove) return true;

    beginStroke(nearestCell(mousePad_->getGlobalTianXianPos()),
                padArea_ == MouseTouchAreaFill ? ToolbarFillTypeBlock : ToolbarFillTypeX);
    // Unlike on the grid, the touch goes on after the stroke has stopped, because the pad still
    // follows the finger. The X marks due are set now instead of at the end of the touch.
    if (stroke_.stopped) autoFillX();
    return true;
}

void BoardLayer::mouseHandleTouchMoveAndEnd(const Touch& touch) {
    const Point oldTip = mousePad_->getGlobalTianXianPos();
    // The tip moves by the finger's step instead of jumping to the finger, and stops at the edges
    // of the board.
    Point tip = clampInto(oldTip + touch.location - lastTouch_, getGlobalWorkBoardRect());

    if (padArea_ != MouseTouchAreaMove) {
        // The old tip is still in the start cell, so the stroke stays in that cell's row or column.
        if (decideDragLock(nearestCell(tip))) stroke_.lockedTip = oldTip;
        // Holding the tip itself on the locked line, and not only the cell, keeps the pad from
        // drifting sideways during a stroke.
        if (stroke_.lock == DragLock::Column) tip.x = stroke_.lockedTip.x;
        if (stroke_.lock == DragLock::Row) tip.y = stroke_.lockedTip.y;
        // A stopped stroke marks nothing more, but the tip and the selected cell below still
        // follow.
        if (!stroke_.stopped && nearestCell(tip) != stroke_.last) continueStroke(nearestCell(tip));
    }
    mousePad_->moveTipTo(tip);
    const Cell cell = nearestCell(tip);
    moveSelectCellTo(cell.col, cell.row);
}

void BoardLayer::mousePadTouchEnded(const Touch& touch) {
    if (padArea_ != MouseTouchAreaFill && padArea_ != MouseTouchAreaX) return;
    if (!stroke_.stopped) mouseHandleTouchMoveAndEnd(touch);
    finishStroke();
}

// The direction keys

void BoardLayer::keyPressed(ToolbarFillType tool, DirectionType direction) {
    if (!puzzle_ || !isArrow(direction)) return;
    if (errorLimit_ && blinking_) {
        // Leaves an empty stroke that is already stopped, so that holding the key during the
        // animation marks nothing. keyReleased then finishes it in the usual way.
        stroke_ = {};
        stroke_.stopped = true;
        return;
    }
    beginStroke(selectedCell(), tool);
}

void BoardLayer::keyRepeated(ToolbarFillType tool, DirectionType direction) {
    if (!puzzle_) return;
    // Each repeat in place is a complete stroke of its own, with its own finish and win check.
    if (direction == DirectionTypeInPlace && !blinking_) actOnSelectedCell(tool);
    if (!isArrow(direction)) return;
    // Set even if the selection cannot move, so that letting go of a held key does not add another
    // step.
    stroke_.repeated = true;
    // At an edge where the selection does not move, the cell is not marked a second time.
    if (!stroke_.stopped && moveSelectCellToNext(direction)) continueStroke(selectedCell());
}

void BoardLayer::keyReleased(DirectionType direction) {
    if (!puzzle_ || !isArrow(direction)) return;
    // A short press marks its cell and moves on; a held key has moved already.
    if (!std::exchange(stroke_.repeated, false)) moveSelectCellToNext(direction);
    // Closes the stroke opened in keyPressed; until then its automatic X marks and the win check
    // wait, however many cells a held key has passed.
    finishStroke();
}

}  // namespace pixtarn

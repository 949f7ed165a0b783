/*
 * Draws the grid as two pools of coloured rectangles, thin and thick, and places the cells on it
 * for a given cell size. Cells are handed over with setCell after init and stay unplaced until
 * layoutBoard runs again. A zoom goes through scaleBoard, which resizes the existing line nodes
 * and scales the cells instead of building new ones.
 */
#include "play/board/BoardBackLayer.h"

#include "services/ColorDef.h"

namespace pixtarn {
namespace {

/// The lines of one thickness, the horizontal ones first.
std::vector<Rect> gridLines(const BoardUtil& util, float cell, float thickness) {
    std::vector<Rect> lines;
    const auto addLines = [&](int count, const auto& lineAt) {
        for (int i = 0; i <= count; ++i) {
            const bool thick = i % kCellsPerBlock == 0 || i == count;
            // The exact comparison of floats holds because callers pass the same two constants
            // that are compared here.
            if (thickness != (thick ? kThickLine : kThinLine)) continue;
            lines.push_back(lineAt(i == 0 ? 0 : cellOffset(i - 1, cell) + cell));
        }
    };
    const Size size = util.gridSize(cell);
    addLines(util.rows, [&](float offset) { return Rect{0, size.height - offset - thickness, size.width, thickness}; });
    addLines(util.cols, [&](float offset) { return Rect{offset, 0, thickness, size.height}; });
    return lines;
}

}  // namespace

Ref<BoardBackLayer> BoardBackLayer::create(Point position, const BoardUtil& util) {
    auto layer = std::make_shared<BoardBackLayer>();
    layer->init(position, util);
    return layer;
}

void BoardBackLayer::init(Point position, const BoardUtil& util) {
    util_ = util;
    currentCellSize_ = util.cellSide();
    // Called directly, because scaleBoard would return early: the size has just been stored as the
    // current one.
    layoutBoard(currentCellSize_);
    setPosition(position);
}

CellItem* BoardBackLayer::setCell(Ref<CellItem> cell) {
    // The node tree owns the cell; cells_ only points to it, so a cell must not be removed from
    // the layer while it is listed here.
    return cells_.emplace_back(addChild(std::move(cell)));
}

void BoardBackLayer::layoutBoard(float cell) {
    setContentSize(util_.gridSize(cell));
    // The thick lines come second, to cover the thin ones where they cross.
    showLines(gridLines(util_, cell, kThinLine), thinLines_, ColorDef::getBoardGridLineColor());
    showLines(gridLines(util_, cell, kThickLine), thickLines_, ColorDef::getBoardFrameLineColor());

    // Relative to the cell size that the board was set up with, not to the previous zoom, so
    // repeated zooming does not add up errors.
    const float scale = cell / util_.cellSide();
    for (CellItem* item : cells_) {
        item->setScale(scale);
        item->setPosition(util_.getCellCenterPosInWorkboard(item->cell().col, item->cell().row, scale));
    }
}

void BoardBackLayer::scaleBoard(float cell) {
    if (cell == currentCellSize_) return;
    currentCellSize_ = cell;
    layoutBoard(cell);
}

void BoardBackLayer::showLines(const std::vector<Rect>& lines, std::vector<Node*>& pool, Color color) {
    while (pool.size() < lines.size()) pool.push_back(addChild(ColorLayer::create(color)));
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // The pool never shrinks. Nodes without a line get an empty rectangle and so show nothing.
        const Rect line = i < lines.size() ? lines[i] : Rect{};
        pool[i]->setContentSize(line.size());
        pool[i]->setPosition(line.origin());
    }
}

}  // namespace pixtarn

#pragma once

#include "play/board/BoardUtil.h"
#include "play/board/CellItem.h"

namespace pixtarn {

/// The grid: its lines and its cells, at any cell size.
class BoardBackLayer : public Layer {
public:
    [[nodiscard]] static Ref<BoardBackLayer> create(Point position, const BoardUtil& util);
    void init(Point position, const BoardUtil& util);

    /// The next layout places the cell.
    CellItem* setCell(Ref<CellItem> cell);

    void layoutBoard(float cell);
    /// Lays out again unless the cells have that size already.
    void scaleBoard(float cell);
    [[nodiscard]] float getCurrentCellSize() const { return currentCellSize_; }

private:
    void showLines(const std::vector<Rect>& lines, std::vector<Node*>& pool, Color color);

    BoardUtil util_;
    float currentCellSize_ = 0;
    std::vector<CellItem*> cells_;
    std::vector<Node*> thinLines_;
    std::vector<Node*> thickLines_;
};

}  // namespace pixtarn

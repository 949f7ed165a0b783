/*
 * Gives cells only to the rows in view and reuses the cells of rows that left it. reloadData
 * measures all rows into rowEdges_, and from then on each scroll passes through didScroll to
 * showRowsInView, which compares the visible range with cells_. Cells that drop out go to
 * spareCells_, from where the data source can take them again with dequeueCell.
 */
#include "platform/widgets/TableView.h"

#include <algorithm>

namespace pixtarn {

TableView::TableView(Size viewSize, TableViewDataSource& source, TableViewDelegate* delegate)
    : ScrollView(viewSize), source_(source), delegate_(delegate) {}

Ref<TableView> TableView::create(Size viewSize, TableViewDataSource& source, TableViewDelegate* delegate) {
    return std::make_shared<TableView>(viewSize, source, delegate);
}

void TableView::reloadData() {
    // Recycling comes first, so that the data source finds these cells as spares when the rows are
    // filled again below.
    for (const auto& [row, cell] : std::exchange(cells_, {})) recycle(cell);

    rowEdges_ = {0};
    for (int row = 0, count = source_.numberOfCells(*this); row < count; ++row) {
        rowEdges_.push_back(rowEdges_.back() + source_.cellSize(*this, row).height);
    }
    // This does not call didScroll, hence the explicit showRowsInView after it.
    setContentHeight(rowEdges_.back());
    showRowsInView();
}

TableViewCell* TableView::cellAtRow(int row) const {
    const auto found = cells_.find(row);
    return found == cells_.end() ? nullptr : found->second.get();
}

/// Below the content this gives -1, and above it the number of rows.
int TableView::rowAt(float y) const {
    // With edges 0, 50 and 110, a y of 50 belongs to row 1: the first edge above it has index 2,
    // less one.
    return static_cast<int>(std::upper_bound(rowEdges_.begin(), rowEdges_.end(), y) - rowEdges_.begin()) - 1;
}

void TableView::showRowsInView() {
    const float bottom = -contentOffset().y;
    const int first = std::max(rowAt(bottom), 0);
    // The half unit keeps a row that merely touches the view's upper edge from getting a cell. An
    // empty table has one edge, so last is -1 and no row is filled.
    const int last = std::min(rowAt(bottom + height() - 0.5f), static_cast<int>(rowEdges_.size()) - 2);

    // Walks a copy, because the loop erases from cells_. It also runs before new cells are
    // requested, so those can reuse the ones just freed.
    for (const auto& [row, cell] : std::map(cells_)) {
        if (row >= first && row <= last) continue;
        cells_.erase(row);
        recycle(cell);
    }
    for (int row = first; row <= last; ++row) {
        if (cells_.contains(row)) continue;
        const Ref<TableViewCell> cell = source_.cellAtIndex(*this, row);
        if (!cell) continue;
        cell->tableRow_ = row;
        cells_[row] = cell;
        content().addChild(cell, Point{0, rowEdges_[row]});
    }
}

void TableView::recycle(const Ref<TableViewCell>& cell) {
    // A pressed cell that scrolls away or is reloaded must not be reported as touched later, when
    // it may show another row.
    if (cell == pressedCell_) pressEnded(false);
    cell->removeFromParent();
    spareCells_.push_back(cell);
}

void TableView::didScroll() {
    showRowsInView();
    if (delegate_) delegate_->tableDidScroll(*this);
}

void TableView::pressBegan(Point contentPoint) {
    const auto found = cells_.find(rowAt(contentPoint.y));
    if (found == cells_.end() || !delegate_) return;
    // Set only when there is a delegate, which is why pressEnded can use delegate_ without a
    // check.
    pressedCell_ = found->second;
    delegate_->tableCellHighlight(*this, *pressedCell_);
}

void TableView::pressEnded(bool tapped) {
    // Cleared before the callbacks, so one that reloads the table does not end the press again;
    // the local reference keeps the cell alive meanwhile.
    const Ref<TableViewCell> cell = std::exchange(pressedCell_, nullptr);
    if (!cell) return;
    delegate_->tableCellUnhighlight(*this, *cell);
    if (tapped) delegate_->tableCellTouched(*this, *cell);
}

}  // namespace pixtarn

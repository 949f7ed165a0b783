/*
 * Shows the items of a `ListRows` in a table whose rows count from the bottom, and passes touches
 * and scrolling on to its callbacks. The count last given to the table is kept, because rows are
 * turned into items with it.
 */
#include "ui/ListView.h"

#include <cmath>

namespace pixtarn {

ListView::ListView(Size size, ListRows rows) : TableView(size, *this, this), rows_(std::move(rows)) {}

Ref<ListView> ListView::create(ListRows rows, Size size) {
    return std::make_shared<ListView>(size, std::move(rows));
}

void ListView::scrollToReveal(float itemCount) {
    // With a content height of 2000 and rows of 200, 7 items give 1400 - 2000 = -600, so the last
    // 3 rows lie below the edge.
    setContentOffset({0, std::max(itemCount * rows_.height - contentHeight(), topOffset())});
}

bool ListView::isAtEnd() const {
    constexpr float kTolerance = 5;
    return std::abs(contentOffset().y) <= kTolerance;
}

Ref<TableViewCell> ListView::cellAtIndex(TableView&, int row) {
    auto cell = dequeueCell<TableCell>();
    if (!cell) cell = TableCell::createCell(width(), rows_.height, rows_.type, rows_.longestName);
    // Row 0 is the last item: of 10 items, row 9 shows item 0. A reused cell may still show its
    // former item, so `fill` must set everything that varies.
    cell->itemIndex = loadedCount_ - 1 - row;
    rows_.fill(*cell, cell->itemIndex);
    return cell;
}

void ListView::tableCellTouched(TableView&, TableViewCell& cell) {
    if (rows_.touched) rows_.touched(static_cast<TableCell&>(cell).itemIndex);
}

void ListView::tableCellHighlight(TableView&, TableViewCell& cell) {
    if (rows_.highlights) static_cast<TableCell&>(cell).setHighlight();
}

void ListView::tableCellUnhighlight(TableView&, TableViewCell& cell) {
    static_cast<TableCell&>(cell).resetHighlight();
}

void ListView::tableDidScroll(TableView&) {
    if (rows_.scrolled) rows_.scrolled();
}

}  // namespace pixtarn

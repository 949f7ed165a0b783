#pragma once

#include <functional>
#include <string>

#include "ui/HeaderLayer.h"
#include "ui/TableCell.h"

namespace pixtarn {

/// What a list shows, and who hears of it. Items count from the top; only `count` and `fill` are required.
struct ListRows {
    TableCellType type;
    float height = 200;
    std::string longestName{};  ///< For the puzzle rows.
    bool highlights = false;    ///< Whether a row darkens under the finger.
    std::function<int()> count{};
    std::function<void(TableCell& row, int item)> fill{};
    std::function<void(int item)> touched{};
    std::function<void()> scrolled{};
};

/// A table of `TableCell` rows with its first item at the top. Call `reloadData` to fill it and after every change of
/// the items; the list keeps its place.
class ListView : private TableViewDataSource, private TableViewDelegate, public TableView {
public:
    ListView(Size size, ListRows rows);
    /// By default it fills the page under the header bar.
    [[nodiscard]] static Ref<ListView> create(ListRows rows, Size size = HeaderLayer::pageSize());

    /// Jumps so that the first `itemCount` items end on the lower edge, or to the top when they leave room.
    void scrollToReveal(float itemCount);
    /// Whether the last item rests on the lower edge.
    [[nodiscard]] bool isAtEnd() const;

private:
    int numberOfCells(TableView&) override { return loadedCount_ = rows_.count(); }
    Size cellSize(TableView&, int) override { return {width(), rows_.height}; }
    Ref<TableViewCell> cellAtIndex(TableView&, int row) override;
    void tableCellTouched(TableView&, TableViewCell& cell) override;
    void tableCellHighlight(TableView&, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView&, TableViewCell& cell) override;
    void tableDidScroll(TableView&) override;

    ListRows rows_;
    int loadedCount_ = 0;
};

}  // namespace pixtarn

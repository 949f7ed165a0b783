#pragma once

#include <map>
#include <vector>

#include "platform/widgets/ScrollView.h"

namespace pixtarn {

class TableView;

/// One row of a table, positioned by its lower-left corner.
class TableViewCell : public Node {
public:
    /// The table row that the cell shows at present, counted from the bottom.
    [[nodiscard]] int tableRow() const { return tableRow_; }

private:
    friend class TableView;
    int tableRow_ = -1;
};

class TableViewDataSource {
public:
    [[nodiscard]] virtual int numberOfCells(TableView& table) = 0;
    [[nodiscard]] virtual Size cellSize(TableView& table, int row) = 0;
    /// A cell filled for that row: one from `dequeueCell` if there is one, otherwise a new one.
    [[nodiscard]] virtual Ref<TableViewCell> cellAtIndex(TableView& table, int row) = 0;

protected:
    ~TableViewDataSource() = default;
};

class TableViewDelegate {
public:
    virtual void tableCellTouched(TableView&, TableViewCell&) {}
    virtual void tableCellHighlight(TableView&, TableViewCell&) {}
    virtual void tableCellUnhighlight(TableView&, TableViewCell&) {}
    virtual void tableDidScroll(TableView&) {}

protected:
    ~TableViewDelegate() = default;
};

/// A scrolling list that fills from the bottom: row 0 is the lowest. Only the rows in view have a cell.
class TableView : public ScrollView {
public:
    TableView(Size viewSize, TableViewDataSource& source, TableViewDelegate* delegate);
    /// The table is empty until `reloadData`.
    [[nodiscard]] static Ref<TableView> create(Size viewSize, TableViewDataSource& source,
                                               TableViewDelegate* delegate = nullptr);

    /// Asks for everything again. The list keeps its distance from the top, so the first load shows the top.
    void reloadData();

    /// A cell that has left the view, or null. All cells of one table are of one class.
    template <typename Cell>
    [[nodiscard]] Ref<Cell> dequeueCell() {
        if (spareCells_.empty()) return nullptr;
        auto cell = std::static_pointer_cast<Cell>(std::move(spareCells_.back()));
        spareCells_.pop_back();
        return cell;
    }

    /// Null for a row out of view.
    [[nodiscard]] TableViewCell* cellAtRow(int row) const;

protected:
    void didScroll() override;
    void pressBegan(Point contentPoint) override;
    void pressEnded(bool tapped) override;

private:
    [[nodiscard]] int rowAt(float y) const;
    void showRowsInView();
    void recycle(const Ref<TableViewCell>& cell);

    TableViewDataSource& source_;
    TableViewDelegate* delegate_;
    std::vector<float> rowEdges_{0};  ///< The lower edge of every row, then the upper edge of the last.
    std::map<int, Ref<TableViewCell>> cells_;
    std::vector<Ref<TableViewCell>> spareCells_;
    Ref<TableViewCell> pressedCell_;
};

}  // namespace pixtarn

#pragma once

#include <vector>

#include "library/home/SettingItem.h"
#include "platform/widgets/TableView.h"
#include "ui/SceneBase2.h"

namespace pixtarn {

/// The settings page. A tap on a row flips its setting and announces the change, so that a game under the page follows
/// at once.
class SettingScene final : public SceneBase2, private TableViewDataSource, private TableViewDelegate {
public:
    SettingScene();
    [[nodiscard]] static Ref<Scene> createScene();

    /// With the setting's present value. An unknown id gives the mistake limit.
    [[nodiscard]] static SettingItem createSettingItemWithType(SettingItemId id);

private:
    void initItems();
    void viewDidLoad();

    int numberOfCells(TableView&) override { return static_cast<int>(items_.size()); }
    Size cellSize(TableView&, int row) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int row) override;
    void tableCellTouched(TableView&, TableViewCell& cell) override;

    /// In the table's order: the lowest row first.
    std::vector<SettingItem> items_;
};

}  // namespace pixtarn

#pragma once

#include <string>

#include "library/stages/StageListFile.h"
#include "library/stages/StageTableCell.h"
#include "play/screen/PlayDelegates.h"
#include "ui/SceneBase2.h"

namespace pixtarn {

/// The map of the numbered stages, which climbs from the first at the bottom. The stages up to the player's frontier
/// can be played, and winning that one moves it on. The map is the play screen's source of stages.
class KbStageList : public GuardedScene,
                    public GuankaSourceDelegate,
                    private KubrelChallengeItemDelegate,
                    private TableViewDataSource {
public:
    KbStageList();
    [[nodiscard]] static Ref<Scene> createScene();

    std::shared_ptr<GuankaItem> getGuankaAtIndex(int index) override;

private:
    void viewDidLoad();
    void addButtons();
    void showFrontier();
    void scrollToStage(int index);

    void didNotifyGuankaFinished(const Value& object);
    void loginSucceedObserver() { showFrontier(); }

    void gobackBtnClicked() { goback(); }
    void switchBtnClicked();
    void didSwitchSelect(const std::string& parameter);
    void rankBtnClicked();

    void itemClicked(int row, int column) override;
    [[nodiscard]] Point getTableViewContentOffset() const override;

    int numberOfCells(TableView&) override { return stages_.count() / StageTableCell::kStagesPerRow; }
    Size cellSize(TableView&, int row) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int row) override;

    StageListFile stages_;
    int frontier_ = 0;
    TableView* table_;
};

}  // namespace pixtarn

/*
 * Shows the stage map as a table and keeps frontier_, the index of the stage to be won next. Cells
 * are drawn by it, and both taps and getGuankaAtIndex stop at it. Shortly after construction the
 * stages are read, then the frontier is loaded and scrolled to; a login repeats the second part.
 * The play screen reports a win by notification, which may move the frontier on.
 */
#include "library/stages/KbStageList.h"

#include <algorithm>

#include "library/collections/RangeMenu.h"
#include "online/RankingScene.h"
#include "play/screen/PlayScene.h"
#include "services/AudioHelper.h"
#include "services/ColorDef.h"
#include "services/Notifications.h"
#include "services/ScoreUtility.h"
#include "ui/ImageButton.h"

namespace pixtarn {
namespace {

constexpr float kBuildDelay = 0.01f;
constexpr float kRowHeight = 2560;
constexpr float kButtonMargin = 56;
constexpr float kButtonGap = 65;
constexpr int kStagesPerRange = 360;

}  // namespace

// table_ is declared last, so stages_ and frontier_ are already built when the table receives this
// scene as its data source.
KbStageList::KbStageList() : table_(addChild(TableView::create(visibleSize(), *this))) {
    background().setColor(ColorDef::getKubrelChallengeBackColor());
    observe(notification::kGuankaFinished, [this](const Value& object) { didNotifyGuankaFinished(object); });
    observe(notification::kLoginSucceed, [this](const Value&) { loginSucceedObserver(); });
    scheduleOnce(kBuildDelay, [this] { viewDidLoad(); });
}

Ref<Scene> KbStageList::createScene() {
    return Scene::create(std::make_shared<KbStageList>());
}

std::shared_ptr<GuankaItem> KbStageList::getGuankaAtIndex(int index) {
    // Null for a stage beyond the frontier, and also where the list has no such stage.
    auto stage = index <= frontier_ ? stages_.stageAt(index) : nullptr;
    if (stage) stage->isCurrent = index == frontier_;
    return stage;
}

void KbStageList::viewDidLoad() {
    // Comes before showFrontier, whose reload counts its rows from stages_.
    stages_ = StageListFile::read();
    addButtons();
    showFrontier();
}

void KbStageList::addButtons() {
    float left = kButtonMargin;
    const auto addButton = [&](const char* image, Callback clicked) {
        const Size size = createSprite(image)->contentSize();
        addChild(ImageButton::createButton(size, image, image, std::move(clicked)))
            ->place(anchor::kBottomLeft, {left, kButtonMargin});
        // A first button 200 wide puts the next one at 56 + 200 + 65 = 321.
        left += size.width + kButtonGap;
    };
    addButton("guanka-list-goback.png", [this] { gobackBtnClicked(); });
    addButton("guanka-list-switch.png", [this] { switchBtnClicked(); });
    addButton("guanka-list-rank.png", [this] { rankBtnClicked(); });
}

void KbStageList::showFrontier() {
    // The stored number may come from the account or from damaged settings.
    frontier_ = std::clamp(ScoreUtility::getInstance()->getGuankaIndex(), 0, StageListFile::kLastIndex);
    table_->reloadData();
    scrollToStage(frontier_);
}

void KbStageList::scrollToStage(int index) {
    const int row = index / StageTableCell::kStagesPerRow;
    // Higher rows need a more negative offset. With 15 stages to a row, index 37 lies in row 2,
    // and the offset is -5120.
    table_->setContentOffset({0, -static_cast<float>(row) * kRowHeight});
}

void KbStageList::didNotifyGuankaFinished(const Value& object) {
    const int index = object.asInt();
    if (object.isNone() || index < 0 || index > StageListFile::kLastIndex) return;
    // Only a win at the frontier moves it: with frontier 41, winning 41 stores 42, while winning
    // 40 again changes nothing. At the last index it stays put.
    if (index == frontier_ && index != StageListFile::kLastIndex) {
        ScoreUtility::getInstance()->setGuankaIndex(++frontier_);
    }
    table_->reloadData();
}

void KbStageList::switchBtnClicked() {
    playSoundFile("btn");
    addChild(createRangeMenu(StageListFile::kStageCount, kStagesPerRange,
                             [this](const std::string& parameter) { didSwitchSelect(parameter); }));
}

void KbStageList::didSwitchSelect(const std::string& parameter) {
    // The parameter begins with the range, counted from 0: 2 leads to index 720.
    scrollToStage(leadingInt(parameter) * kStagesPerRange);
}

void KbStageList::rankBtnClicked() {
    push([] {
        playSoundFile("btn");
        return RankingScene::createScene(RankingPageTypeLevel);
    });
}

void KbStageList::itemClicked(int row, int column) {
    const int stage = row * StageTableCell::kStagesPerRow + column;
    // Stages that are already won can be played again; a locked one only makes a sound.
    if (stage > frontier_) {
        playSoundFile("invalid");
    } else {
        push([&] { return PlayScene::createGuankaScene(stage, this); }, transition::kNone);
    }
}

Point KbStageList::getTableViewContentOffset() const {
    return table_->contentOffset();
}

Size KbStageList::cellSize(TableView&, int) {
    return {width(), kRowHeight};
}

Ref<TableViewCell> KbStageList::cellAtIndex(TableView& table, int row) {
    // A reused cell still shows its old row until updateWith refits it.
    auto cell = table.dequeueCell<StageTableCell>();
    if (!cell) cell = StageTableCell::createCell(*this, width(), kRowHeight);
    cell->updateWith(frontier_, row);
    // The marker on the last stage of a row reaches into the row above, which must not cover it.
    cell->setZOrder(-row);
    return cell;
}

}  // namespace pixtarn

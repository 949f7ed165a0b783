/*
 * Shows the screen after a finished puzzle: a panel with the result, the solved picture and the
 * buttons that lead on. Three factories, for a collection puzzle, a daily puzzle and a stage, each
 * fill an Outcome, and the later steps read only that, branching on its variant. viewDidLoad
 * awards the points, then builds the panel from the top and the buttons from the bottom, and gives
 * the picture the room between them. Both buttons leave through navigate.
 */
#include "play/screen/GameResultScene.h"

#include "play/puzzle/WinCount.h"
#include "play/screen/SolutionImage.h"
#include "services/ColorDef.h"
#include "services/LocalizableUtil.h"
#include "services/ScoreUtility.h"
#include "services/Utility.h"
#include "ui/Image9SpriteButton.h"

namespace pixtarn {
namespace {

/// The panel is drawn for this width, and shrinks on a narrower screen.
constexpr float kFullWidth = 1440;
constexpr float kPanelHeight = 1020;
constexpr float kLineFontSize = 48;
constexpr float kTitleFontSize = 120;
constexpr float kButtonBottom = 150;
constexpr float kButtonHeight = 176;
constexpr float kPictureMargin = 100;

Ref<Scene> sceneFor(GameResultScene::Outcome outcome) {
    return Scene::create(std::make_shared<GameResultScene>(std::move(outcome)));
}

// Binds a method to its target, so that Outcome needs to know neither delegate type. A null target
// gives an empty callback, which nextPlayButtonClicked tests for. The target is held as a plain
// pointer and must still exist when the button is pressed.
template <typename Target>
Callback callTo(Target* target, void (Target::*operation)()) {
    if (!target) return {};
    return [target, operation] { (target->*operation)(); };
}

}  // namespace

Ref<Scene> GameResultScene::createResult(int levelsBack, int level, Ref<PuzzleItem> puzzle, bool nextOffered,
                                         ResultNextPlayDelegate* nextTarget, bool pointsDue) {
    return sceneFor({.variant = Variant::Collection,
                     .levelsBack = levelsBack,
                     .puzzle = std::move(puzzle),
                     .pointsDue = pointsDue,
                     .level = level,
                     .nextOffered = nextOffered,
                     .playNext = callTo(nextTarget, &ResultNextPlayDelegate::wantToPlayNextPlay)});
}

Ref<Scene> GameResultScene::createDailyResult(int levelsBack, int level, Ref<PuzzleItem> puzzle, int seconds,
                                              const std::string& /*date*/, bool pointsDue, bool pastDay) {
    return sceneFor({.variant = Variant::Daily,
                     .levelsBack = levelsBack,
                     .puzzle = std::move(puzzle),
                     .pointsDue = pointsDue,
                     .level = level,
                     .seconds = seconds,
                     .pastDay = pastDay});
}

Ref<Scene> GameResultScene::createGuankaFightResult(int levelsBack, Ref<PuzzleItem> puzzle, int stageIndex,
                                                    bool pointsDue, bool nextOffered,
                                                    ResultNextFightDelegate* nextTarget) {
    return sceneFor({.variant = Variant::Stage,
                     .levelsBack = levelsBack,
                     .puzzle = std::move(puzzle),
                     .pointsDue = pointsDue,
                     .nextOffered = nextOffered,
                     .playNext = callTo(nextTarget, &ResultNextFightDelegate::wantToPlayNextGuanka),
                     .stageIndex = stageIndex});
}

GameResultScene::GameResultScene(Outcome outcome) : SceneBase2(SceneSwitchTypeFade), outcome_(std::move(outcome)) {
    // Puts the building of the screen off until the constructor is done.
    scheduleOnce(0, [this] { viewDidLoad(); });
}

void GameResultScene::viewDidLoad() {
    // Must come before addPanel, whose text shows the total score: with 100 points before and 10
    // earned, it has to read 110.
    if (outcome_.pointsDue) awardPoints();
    const float panelBottom = addPanel()->boundingBox().y;
    addButtons();

    // On a screen of 1440 by 2560 the panel ends at 1540 and the picture starts at 150 + 176 + 100
    // = 426, which leaves it 1240 by 1014.
    const float pictureBottom = kButtonBottom + kButtonHeight + kPictureMargin;
    addPicture(
        {kPictureMargin, pictureBottom, width() - 2 * kPictureMargin, panelBottom - kPictureMargin - pictureBottom});
    wins::showFullAds();
}

// A stage is given no level, so the level follows from its grid size; without a puzzle it earns
// nothing.
int GameResultScene::points() const {
    if (outcome_.variant != Variant::Stage) return ScoreUtility::getScoreValueByDifficulty(outcome_.level);
    const PuzzleItem* puzzle = outcome_.puzzle.get();
    if (!puzzle) return 0;
    return ScoreUtility::getScoreValueByDifficulty(ScoreUtility::getGameLevelFromRowCol(puzzle->rows, puzzle->cols));
}

void GameResultScene::awardPoints() const {
    ScoreUtility* store = ScoreUtility::getInstance();
    store->setScore(store->getScore() + points());
    store->startUpdateUserStatus();
    // Only the puzzle of the current day sends its time.
    if (outcome_.variant == Variant::Daily && !outcome_.pastDay) store->uploadDailyTimeDataIfNeeded();
}

// The lines are listed from the bottom up, as addTexts stacks them. One that is not shown still
// takes up its room, so the title above stays in place.
std::vector<GameResultScene::Line> GameResultScene::lines() const {
    switch (outcome_.variant) {
        case Variant::Collection:
            return {{formatLocalString("RESULT_DIALOG_GOT_POINT", points()), outcome_.pointsDue},
                    {formatLocalString("RESULT_DIALOG_TOTAL_SCORE", ScoreUtility::getInstance()->getScore()), true}};
        case Variant::Daily:
            // A past day shows its time even when no points are due.
            return {{getLocalString("TIME") + " " + Utility::getTimeByInerval(outcome_.seconds),
                     outcome_.pointsDue || outcome_.pastDay}};
        case Variant::Stage:
            // Stages count from 0 but are shown from 1.
            return {{formatLocalString("RESULT_DIALOG_GUANKA_PASS", outcome_.stageIndex + 1), outcome_.pointsDue}};
    }
    return {};
}

Node* GameResultScene::addPanel() {
    const float widthRatio = width() / kFullWidth;
    // At 720 wide both factors are 0.5 and the panel is 510 high. At 2160 the scale stays 1, while
    // the bunting grows by 1.5 to keep spanning the width.
    const float scale = std::min(1.0f, widthRatio);
    Node* panel = addChild(createNineSlice("win-back.png", {width(), kPanelHeight * scale}));
    panel->place(anchor::kTopLeft, {0, height()});

    const Point trophyCenter = panel->contentSize().center() + Point{0, 30};
    panel->addChild(createSprite("light.png"), trophyCenter)->setScale(scale);
    Sprite* bunting = panel->addChild(createSprite("qizi.png"));
    bunting->setScale(widthRatio);
    bunting->place(anchor::kTop, {width() / 2, panel->height() - 20});
    addTexts(*panel, scale);
    // Added last, so that the trophy lies over the light, the bunting and the texts.
    panel->addChild(createSprite("win.png"), trophyCenter)->setScale(scale);
    return panel;
}

void GameResultScene::addTexts(Node& panel, float scale) const {
    float filled = 0;
    // Puts a text above the previous one: filled is the top edge of what has been placed so far,
    // and starts at the panel's bottom.
    const auto stack = [&](const std::string& text, float fontSize, float gapBelow) {
        Label* label = panel.addChild(Label::create(text, fontSize * scale, ColorDef::getGameResultTitleColor()));
        label->place(anchor::kBottom, {panel.width() / 2, filled + gapBelow * scale});
        filled = label->boundingBox().top();
        return label;
    };
    for (const Line& line : lines()) stack(line.text, kLineFontSize, filled == 0 ? 20 : 25)->setVisible(line.shown);
    stack(getLocalString("RESULT_DIALOG_WIN"), kTitleFontSize, 10);
}

void GameResultScene::addButtons() {
    // Two buttons have 40 outside and 30 between them: at 1440 each is 665 wide, the left one ends
    // at 705 and the right one starts at 735. A single button is 1240 wide.
    const float margin = outcome_.nextOffered ? 40 : 100;
    const Size size{outcome_.nextOffered ? width() / 2 - 55 : width() - 2 * margin, kButtonHeight};
    addChild(Image9SpriteButton::createBlue(size, getLocalString("RESULT_DIALOG_BTN_CLOSE"), [this] {
        closeButtonClicked();
    }))->place(anchor::kBottomLeft, {margin, kButtonBottom});
    if (!outcome_.nextOffered) return;
    addChild(Image9SpriteButton::createBlue(size, getLocalString("RESULT_DIALOG_BTN_PLAY_NEXT"), [this] {
        nextPlayButtonClicked();
    }))->place(anchor::kBottomRight, {width() - margin, kButtonBottom});
}

void GameResultScene::addPicture(const Rect& area) {
    const PuzzleItem* puzzle = outcome_.puzzle.get();
    if (!puzzle) return;
    // Whole pixels for each cell, as many as fit both ways: 20 columns and 15 rows in 1240 by 1014
    // allow 62 and 67, so 62. The puzzle must have at least one row and one column, as a parsed
    // one has.
    const int cellPixels =
        std::min(static_cast<int>(area.width) / puzzle->cols, static_cast<int>(area.height) / puzzle->rows);
    // Also reached when a low screen leaves no height between panel and buttons; the screen then
    // goes without a picture.
    if (cellPixels < 1) return;
    Image image = solutionImage(*puzzle, cellPixels, ColorDef::getSceneDefaultBackColor());
    addChild(Sprite::create(Picture::fromImage(std::move(image))), area.center());
}

void GameResultScene::closeButtonClicked() {
    navigate([this] {
        if (outcome_.levelsBack < 2) {
            goback();
        } else {
            gobackByLevel(outcome_.levelsBack);
        }
    });
}

void GameResultScene::nextPlayButtonClicked() {
    navigate([this] {
        // The callback belongs to this scene's outcome_, so it runs before the scene is left.
        if (outcome_.playNext) outcome_.playNext();
        internalgoback();
    });
}

void GameResultScene::backKeyReleased() {
    // An open modal layer takes the key first; only without one does it act as the close button.
    if (!closeModalLayer()) closeButtonClicked();
}

void GameResultScene::showAdsDelay() {
    wins::showFullAds();
}

Label* GameResultScene::createLabel(std::string text) {
    return addChild(Label::create(std::move(text), 60, ColorDef::getMainPageBtnTextColor()));
}

}  // namespace pixtarn

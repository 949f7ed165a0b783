/*
 * Runs one game on screen: the factories wrap a mode in a scene, and the first frame builds the
 * page and starts the game. What differs between the ways to play is left to the mode, which
 * supplies the progress to start from, stores it and handles the win. A win travels from the board
 * through a one-frame delay to the mode's finish, and the result screen's next button comes back
 * through playNext, which starts the next game on the same page. The board, the toolbar and the
 * timer are tested for null where a call may come before they exist.
 */
#include "play/screen/PlayScene.h"

#include <algorithm>

#include "platform/io/HostBridge.h"
#include "platform/scene/Runtime.h"
#include "play/board/BoardLayer.h"
#include "play/screen/PauseMaskLayer.h"
#include "play/screen/PlayMode.h"
#include "play/toolbar/TimerLayer.h"
#include "play/toolbar/ToolbarLayer.h"
#include "services/AudioHelper.h"
#include "services/KbUserDefault.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "services/Utility.h"
#include "ui/InforNotifyLayer.h"
#include "ui/RequestDialog.h"

namespace pixtarn {
namespace {

constexpr float kBannerGap = 25;
/// A grid with a longer side is too fine for fingers, and opens with the mouse pad.
constexpr int kLongestTouchSide = 15;

constexpr float kPromoteDelay = 0.4f;
/// The promote dialog comes when the player has gone on to a next puzzle this many times before.
constexpr int kPromoteCounts[] = {1, 19, 79, 139, 199, 399};
// Counting stops here: the stored number reaches 401 and is no longer raised.
constexpr int kLastPromoteCount = 400;

Ref<Scene> sceneFor(std::unique_ptr<PlayMode> mode) {
    return mode ? Scene::create(std::make_shared<PlayScene>(std::move(mode))) : nullptr;
}

ToolbarType toolbarTypeFor(const PuzzleItem& puzzle) {
    // The default of -1 stands for no choice, and then the grid decides: 15 by 15 opens with the
    // touch toolbar, 15 by 20 with the mouse pad. A stored number that is too high is capped at
    // the keyboard type.
    const int chosen = KbUserDefault::readInt(setting::kPuzzleToolbarDefault, -1);
    if (chosen >= 0) return static_cast<ToolbarType>(std::min<int>(chosen, ToolbarTypeKeyboard));
    return std::max(puzzle.rows, puzzle.cols) > kLongestTouchSide ? ToolbarTypeMouse : ToolbarTypeNormal;
}

}  // namespace

Ref<Scene> PlayScene::createScene(int index, GamePuzzleSourceDelegate* source) {
    return source ? sceneFor(PlayMode::collection(source->getPuzzleAtIndex(index), *source)) : nullptr;
}

Ref<Scene> PlayScene::createPlayScene(const UnfinishedGameFile& saved, GamePuzzleSourceDelegate* source) {
    const Ref<PuzzleItem> puzzle = saved.puzzle();
    if (!source || !puzzle) return nullptr;
    // A game of another record than the collection's at that index would be won in that puzzle's name.
    const Ref<PuzzleItem> listed = source->getPuzzleAtIndex(puzzle->index);
    // When the records differ, the saved cells are dropped and the listed puzzle starts afresh.
    // With an index out of range, createScene gives null as well.
    if (!listed || listed->recordText != puzzle->recordText) return createScene(puzzle->index, source);
    return sceneFor(PlayMode::collection(puzzle, *source, saved.progress(*puzzle)));
}

Ref<Scene> PlayScene::createOldDailyFightScene(std::string date, bool forPoints, Ref<PuzzleItem> puzzle) {
    return sceneFor(PlayMode::pastDay(std::move(puzzle), std::move(date), forPoints));
}

Ref<Scene> PlayScene::createDailyFightScene(std::string date, Ref<PuzzleItem> puzzle) {
    return sceneFor(PlayMode::today(std::move(puzzle), std::move(date)));
}

Ref<Scene> PlayScene::createGuankaScene(int index, GuankaSourceDelegate* source) {
    return source ? sceneFor(PlayMode::stage(index, *source)) : nullptr;
}

// The page is built a frame later, so until then the board and toolbar are null. The tag is what
// running() finds this layer by.
PlayScene::PlayScene(std::unique_ptr<PlayMode> mode) : GuardedScene(SceneSwitchTypeNone), mode_(std::move(mode)) {
    setTag(PlaySceneTag);
    observe(notification::kChangedMistakeLimit, [this](const Value&) { mistakeLimitChanged(); });
    scheduleOnce(0, [this] { viewDidLoad(); });
}

PlayScene::~PlayScene() = default;

PlayScene* PlayScene::running() {
    const Scene* scene = sceneStack().runningScene();
    // The tag alone does not prove the type, so the cast gives null for any other layer that
    // carries it.
    return scene ? dynamic_cast<PlayScene*>(scene->childByTag(PlaySceneTag)) : nullptr;
}

PlaySceneMode PlayScene::mode() const {
    return mode_->id();
}

// Starting

void PlayScene::viewDidLoad() {
    toast_ = addChild(InforNotifyLayer::create());
    // Converts the banner's height from frame pixels to scene units. A banner of 100 pixels on a
    // frame 2000 high, in a scene 1000 high, takes 50, and the gap makes it 75.
    bannerReserve_ = static_cast<float>(HostBridge::getAdvPixelHeight()) * height() / frameSize().height + kBannerGap;
    addHeaderAndStatus();
    addToolbar();
    // Comes last, because startGame uses the header and the toolbar made above.
    startGame(mode_->restore());
}

void PlayScene::startGame(const GameProgress& progress) {
    playSoundFile("start");
    const PuzzleItem& puzzle = *mode_->puzzle();
    const ToolbarType type = toolbarTypeFor(puzzle);
    // The board must be set up before the puzzle and its saved cells are put into it.
    setBoard(type);
    board_->updateBoardWithPuzzle(mode_->puzzle(), isMistakeLimitOn(), progress.cells);
    toolbar_->getHintState()->setNumber(progress.hints);
    toolbar_->updateColorBar(puzzle.palette);
    header_->setLeftButtonLabel(mode_->headerText());
    setErrors(progress.errors);
    if (timer_) {
        timer_->setTimerStartSeconds(progress.seconds);
        timer_->startTimer();
    }
    privateTbSwitchBarClicked(type);
    showFullBig();
    // A saved board may be solved already, and would leave the player no move to win with.
    if (!progress.cells.empty()) board_->notifyPlaySceneIfWin();
}

// Leaving, saving and pausing

void PlayScene::onExit() {
    // The ranked clock stops before the save, so the stored seconds are final. A finished game is
    // not saved again, or the file that its win removed would come back.
    timerPause();
    if (board_ && !board_->isGameFinished()) saveCurrentGame();
}

void PlayScene::didEnterBackground() {
    timerPause();
    saveCurrentGame();
}

void PlayScene::willEnterForeground() {
    // While the pause cover is up the clock stays stopped; the cover's button starts it again.
    if (!childByTag(PauseMaskTag)) timerResume();
}

void PlayScene::saveCurrentGame() {
    // A board that is won but not yet recorded is saved too: the program may end before the next frame.
    if (board_) mode_->save(progress());
}

GameProgress PlayScene::progress() const {
    // Needs the board and the toolbar, so callers must come after the first frame. Without a timer
    // the seconds are 0. The board's text is cut at spaces, so "1 0 1" gives three cells.
    return {.errors = errors_,
            .hints = toolbar_->getHintState()->getCurrentNumber(),
            .seconds = timer_ ? timer_->getTimerBySeconds() : 0,
            .cells = Utility::split(board_->getBoard(), " ")};
}

void PlayScene::timerPause() {
    if (timer_ && mode_->isTimeRanked()) timer_->stopTimer();
}

void PlayScene::timerResume() {
    if (timer_ && mode_->isTimeRanked()) timer_->startTimer();
}

void PlayScene::pauseGame() {
    if (!board_) return;
    playSoundFile("btn");
    addChild(PauseMaskLayer::create(contentSize(), [this] { resumeGame(); }), contentSize().center())
        ->setTag(PauseMaskTag);
    // The board stays hidden until resumeGame shows it again, which the cover calls before it
    // goes.
    board_->setVisible(false);
}

void PlayScene::resumeGame() {
    playSoundFile("btn");
    if (timer_) timer_->startTimer();
    if (board_) board_->setVisible(true);
}

// Winning and going on

void PlayScene::notifyGameResultToMainPage(const GameResult& result, bool /*solved*/) {
    if (!result.won) return;
    playSoundFile("win");
    // The win is recorded a frame later, once the board's own call has returned.
    scheduleOnce(0, [this] { showGameFinishedDialog(); });
}

void PlayScene::showGameFinishedDialog() {
    wins::addOne();
    // This scene listens for both kinds of next button; each mode passes on the one it needs, or
    // neither.
    mode_->finish({.seconds = progress().seconds, .nextPuzzle = this, .nextStage = this});
}

void PlayScene::playNext() {
    // The mode must move on before restore, which reads the new puzzle. With nothing to follow,
    // the finished game stays up.
    if (!mode_->moveToNext()) return;
    // A next stage may be the frontier with a game saved earlier, which continues as it would from the map.
    startGame(mode_->restore());
    scheduleOnce(
        kPromoteDelay, [this] { awakeUserPromote(); }, "promote");
}

void PlayScene::awakeUserPromote() {
    if (KbUserDefault::readString(setting::kAwakeUserPromote) == "-1") return;
    if (KbUserDefault::readString(setting::kMoreAppId).empty()) return;
    const int count = KbUserDefault::readInt(setting::kAwakeUserPromoteWinNum, 0);
    if (count > kLastPromoteCount) return;
    // The count from before this call is compared. The first call reads 0 and stores 1 without a
    // dialog; the second reads 1 and shows it.
    KbUserDefault::saveInt(count + 1, setting::kAwakeUserPromoteWinNum);
    if (std::ranges::count(kPromoteCounts, count) > 0) addChild(ReqPromoteLayer::createLayer());
}

// Advertisements

void PlayScene::showAdvs() {
    HostBridge::showAds();
}

void PlayScene::hideAdvs() {
    HostBridge::hideAds();
}

void PlayScene::addReward() {
    // Sets the number of hints to 1, whatever it was before.
    if (toolbar_) toolbar_->getHintState()->setNumber(1);
}

void PlayScene::addRewardFailShowText() {
    if (toast_) toast_->showText(getLocalString("REGISTER_SCENE_FAILURE"), contentSize().center());
}

}  // namespace pixtarn

#pragma once

#include <memory>
#include <string>

#include "play/board/ErrorShowLayer.h"
#include "play/board/PlayPageEventDelegate.h"
#include "play/puzzle/WinCount.h"
#include "play/screen/ErrorLimitLayer.h"
#include "play/screen/PlayDelegates.h"
#include "play/screen/PlaySceneMode.h"
#include "play/screen/UnfinishedGameFile.h"
#include "play/toolbar/ToolbarDelegate.h"
#include "services/RewardReceiver.h"
#include "ui/ConfirmLayer.h"
#include "ui/MainPageHeadLayer.h"
#include "ui/MenuLayer.h"
#include "ui/SceneBase2.h"

namespace pixtarn {

class BoardLayer;
class InforNotifyLayer;
class MouseLayer;
class PlayMode;
class TimerLayer;
class ToolbarLayer;
struct PlayLayout;

inline constexpr int PauseMaskTag = 776831;
inline constexpr int ConfirmTagShowErrors = 2178;
inline constexpr int ConfirmTagCheckNotice = 2179;

/// The screen on which every puzzle is played. It joins board, toolbar, header and dialogs; where the puzzle comes
/// from, how it is saved and what a win brings is up to its `PlayMode`. The page is built at the screen's first frame.
class PlayScene final : public GuardedScene,
                        public PlayPageEventDelegate,
                        public MainPageHeadLayerDelegate,
                        public ToolbarDelegate,
                        public ErrorLimitLayerDelegate,
                        public MenuLayerDelegate,
                        public ConfirmLayerDelegate,
                        public ErrorShowLayerDelegate,
                        public ResultNextPlayDelegate,
                        public ResultNextFightDelegate,
                        public RewardReceiver {
public:
    // Each gives null when there is no puzzle to play. Push the scene without a transition. A date is eight digits.

    [[nodiscard]] static Ref<Scene> createScene(int index, GamePuzzleSourceDelegate* source);
    /// Continues a collection's saved game; starts its puzzle afresh when the collection holds another record there.
    [[nodiscard]] static Ref<Scene> createPlayScene(const UnfinishedGameFile& saved, GamePuzzleSourceDelegate* source);
    [[nodiscard]] static Ref<Scene> createOldDailyFightScene(std::string date, bool forPoints, Ref<PuzzleItem> puzzle);
    [[nodiscard]] static Ref<Scene> createDailyFightScene(std::string date, Ref<PuzzleItem> puzzle);
    [[nodiscard]] static Ref<Scene> createGuankaScene(int index, GuankaSourceDelegate* source);

    explicit PlayScene(std::unique_ptr<PlayMode> mode);
    ~PlayScene() override;

    // For the application object

    /// The play screen of the running scene, or null.
    [[nodiscard]] static PlayScene* running();
    /// Stops today's clock and saves the game.
    void didEnterBackground();
    /// Starts today's clock again, unless the player has paused it.
    void willEnterForeground();

    [[nodiscard]] PlaySceneMode mode() const;
    void saveCurrentGame();
    /// Both act on the clock of today's challenge only.
    void timerPause();
    void timerResume();

    void pauseGame();
    void resumeGame();
    /// Empties the board and gives back the mistakes and hints. The clock runs on.
    void realRestart();
    void menuFunctionCheck() {}

    // Advertisements

    static void showAdvs();
    static void hideAdvs();
    static void showFullAds() { wins::showFullAds(); }
    static void showFullBig() { wins::showFullBig(); }
    static void showReward() { wins::showReward(); }
    [[nodiscard]] static bool isPast2Puzzles() { return wins::isPast2Puzzles(); }
    [[nodiscard]] static bool isWin8Puzzles() { return wins::isRegularPlayer(); }
    [[nodiscard]] static bool getWinFlag() { return wins::isRegularPlayer(); }
    [[nodiscard]] static bool timeLastEnough() { return true; }

    void addReward();
    void addRewardDelay(float /*seconds*/) override { addReward(); }
    void addRewardFailShowText() override;

private:
    // Life cycle: PlayScene.cpp

    void didEnter() override { timerResume(); }
    void onEnterTransitionDidFinish() override { showAdvs(); }
    void onExitTransitionDidStart() override { hideAdvs(); }
    void onExit() override;

    void viewDidLoad();
    void startGame(const GameProgress& progress);
    [[nodiscard]] GameProgress progress() const;

    void notifyGameResultToMainPage(const GameResult& result, bool solved) override;
    void showGameFinishedDialog();
    void wantToPlayNextPlay() override { playNext(); }
    void wantToPlayNextGuanka() override { playNext(); }
    void playNext();
    void awakeUserPromote();

    // Building and layout: PlaySceneLayout.cpp

    void addHeaderAndStatus();
    void addToolbar();
    void setBoard(ToolbarType type);
    [[nodiscard]] PlayLayout layoutFor(ToolbarType type) const;
    void privateTbSwitchBarClicked(ToolbarType type);
    void resizeBoardToToolbar(ToolbarType type);
    void placeClockRow(float centerY);
    void showPointer(bool shown);
    void updateMistakeLabel();

    Rect getHeadGobackBtnRect() const override;
    Rect getHeadMenuBtnRect() const override;
    std::optional<Rect> getTimerBtnRect() const override;

    // Header, menu and toolbar: PlaySceneControls.cpp

    void mainHeaderDelegateGoback() override { goback(); }
    void mainHeaderDelegateMenu(Point anchor) override;
    void mainHeaderDelegatePlayerRank() override {}
    void mainHeaderDelegateCheckError() override {}
    void didMenuHideFinished(const KbMenuItem* /*item*/) override {}
    void openPage(const std::function<Ref<Scene>()>& route);

    void toolbarSwitchBarClicked(ToolbarType next) override;
    void toolbarUndoClicked() override;
    void toolbarZoomOutClicked() override;
    void toolbarZoomInClicked() override;
    void toolbarFullScreenClicked(int state) override;
    void toolBarMove(DirectionType direction) override;
    void toolBarBlockBegan(DirectionType direction) override;
    void toolBarBlock(DirectionType direction) override;
    void toolBarBlockEnd(DirectionType direction) override;
    void toolBarXBegan(DirectionType direction) override;
    void toolBarX(DirectionType direction) override;
    void toolBarXEnd(DirectionType direction) override;

    // Mistakes, hints and the board check: PlaySceneMistakes.cpp

    void notifyInputErrorEvent() override;
    void setErrors(int errors);
    void continuePlayPuzzleFromErrorLimit() override;
    void restartPlayPuzzleFromErrorLimit() override { realRestart(); }
    void closeErrorLimitRequst() override;
    void mistakeLimitChanged();

    void toolbarHintClicked() override;
    bool notifyHintClickedEvent() override;

    void checkButtonClicked() override;
    void didDialogOKClicked(const Value& context) override;
    void errorLayerWillClose() override { showPointer(true); }

    [[nodiscard]] static bool isMistakeLimitOn();

    std::unique_ptr<PlayMode> mode_;
    int errors_ = 0;
    /// The height kept free at the bottom for the host's banner.
    float bannerReserve_ = 0;

    // Null until the page is built; the timer stays null in the modes without a clock.
    InforNotifyLayer* toast_ = nullptr;
    MainPageHeadLayer* header_ = nullptr;
    Label* mistakeLabel_ = nullptr;
    TimerLayer* timer_ = nullptr;
    MouseLayer* mousePad_ = nullptr;
    ToolbarLayer* toolbar_ = nullptr;
    BoardLayer* board_ = nullptr;
};

}  // namespace pixtarn

/*
 * Plays unfinished games and checks how the screen reacts to mistakes, hints, advertisements,
 * pauses, menu pages and toolbar changes. The number of earlier wins is set before a game opens,
 * because it decides whether hints are limited and mistakes can be forgiven. Native calls and
 * sounds are recorded by the driver and emptied on reading, so a check covers what happened since
 * the last one. Board contents are compared as text before and after an action.
 */
#include "PlayJourney.h"
#include "play/screen/ZoomHelpLayer.h"
#include "services/AdsUtil.h"
#include "ui/ImageSwitchButton.h"

namespace pixtarn {
namespace {

TEST_F(PlayJourney, ThirdMistakeOffersASecondChanceOrARestart) {
    // From three wins on, hints are counted: three at the start, two after the one used here. A
    // second chance keeps that number and the marks, while a restart brings back three hints and
    // an empty board.
    setWins(3);
    openPuzzle();
    useHintOn(kInPicture[0]);
    // Returns from the hint tool to marking, since the following taps are meant as mistakes.
    game.tapImage("tb-block.png");
    makeMistakes(2);
    EXPECT_TRUE(game.showsText("Mistakes: 2/3          5x5"));
    EXPECT_FALSE(game.shows("game_over_dialog_title"));
    // Starts at the third blank cell because the first two have been used.
    makeMistakes(1, 2);

    const std::string before = cells();
    game.tapKey("game_over_dialog_button_second_chance");
    EXPECT_THAT(game.takeHostCalls(), Contains("showFullAds(0)"));
    EXPECT_TRUE(showsMistakes(0));
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(hints(), 2);

    makeMistakes(3, 3);
    game.tapKey("NEW_GAME_DIALOG_RESTART");
    EXPECT_FALSE(game.shows("game_over_dialog_title"));
    EXPECT_TRUE(showsMistakes(0));
    EXPECT_EQ(cells(), "");
    EXPECT_EQ(hints(), 3);
}

// With an advertisement ready, a player with three wins gets the mistakes cleared without being
// asked. With two wins the dialog still appears and the count stays at 3.
TEST_F(PlayJourney, ReadyAdvertisementForgivesMistakesFromTheThirdWinOn) {
    game.setHostResult(host_method::kIsFullAdsReady, 1);
    for (const int won : {2, 3}) {
        setWins(won);
        openPuzzle();
        makeMistakes(3);
        EXPECT_EQ(game.shows("game_over_dialog_title"), won == 2);
        EXPECT_TRUE(showsMistakes(won == 2 ? 3 : 0));
        game.pressBack();
        EXPECT_TRUE(isBackAtList());
    }
}

TEST_F(PlayJourney, SwitchingTheLimitOnInTheSettingsRestartsTheGame) {
    // An empty page is enough here, as the test changes the setting itself while the page covers
    // the game.
    PlayRoutes::current().settings = [] { return Scene::create(std::make_shared<SceneBase2>(SceneSwitchTypeSlide)); };
    const auto switchLimit = [this](bool on) {
        chooseFromMenu("MENU_LIST_PAGE_TABLE_ITEM_SETTING");
        setMistakeLimit(on);
        game.pressBack();
    };
    openPuzzle();
    makeMistakes(1);
    const std::string before = cells();

    switchLimit(false);
    EXPECT_EQ(cells(), before);
    EXPECT_TRUE(isSaved(Slot::Black));
    EXPECT_TRUE(game.showsText("5x5"));
    // The undo must still work after the limit has gone, and it takes back only this new mark.
    tapCell(game, kBlank[1]);
    game.tapImage("tb-undo-btn.png");
    EXPECT_EQ(cells(), before);

    // A board begun without the limit cannot be judged by it, so the marks, the undo steps and the
    // saved file go. The mistake counted earlier stays at 1.
    switchLimit(true);
    EXPECT_EQ(cells(), "");
    EXPECT_FALSE(isSaved(Slot::Black));
    EXPECT_TRUE(showsMistakes(1));
    EXPECT_FALSE(game.showsImage("tb-undo-btn.png"));
}

TEST_F(PlayJourney, HintsAreUnlimitedUntilTheThirdWin) {
    for (const auto& [won, revealed] : {std::pair{2, 5}, {3, 3}}) {
        setWins(won);
        openPuzzle();
        for (const Cell cell : kInPicture) useHintOn(cell);
        // In the board text of a black and white puzzle, 0 is a filled cell, while -1 and -2
        // contain no such character. Counting it gives the revealed cells: all five at two wins,
        // three at three wins.
        EXPECT_EQ(std::ranges::count(cells(), '0'), revealed);
        game.pressBack();
    }
}

TEST_F(PlayJourney, RewardAdvertisementBuysOneMoreHint) {
    setWins(4);
    KbUserDefault::saveInt(ToolbarTypeKeyboard, setting::kPuzzleToolbarDefault);
    openPuzzle();
    const auto hintAt = [this](Cell cell) {
        // With the keyboard toolbar a hint goes to the selected cell, so the cell is tapped before
        // the button. The sound of that tap is thrown away.
        tapCell(game, cell);
        (void)game.takeSounds();
        game.tapImage("tb-hint-btn.png");
        game.advance(0.6s);
    };
    // Three hints are used up and the fourth request is refused. Its sound is the only one left,
    // because each call empties the list first.
    for (int i = 0; i < 4; ++i) hintAt(kInPicture[i]);
    EXPECT_THAT(game.takeSounds(), ElementsAre("invalid"));

    nativeRewardAdsReady();
    // The advertisement is asked for but fails, so the failure text appears and there is still no
    // hint.
    hintAt(kInPicture[3]);
    EXPECT_THAT(game.takeHostCalls(), Contains("showRewardAds(1)").Times(1));
    EXPECT_TRUE(game.shows("REGISTER_SCENE_FAILURE"));
    EXPECT_EQ(hints(), 0);

    game.setHostResult(host_method::kShowRewardAds, 0);
    // A shown advertisement only adds the hint. It takes another request to spend it, which brings
    // the revealed cells from 3 to 4.
    hintAt(kInPicture[3]);
    EXPECT_EQ(hints(), 1);
    hintAt(kInPicture[3]);
    EXPECT_EQ(std::ranges::count(cells(), '0'), 4);
    EXPECT_EQ(hints(), 0);
}

TEST_F(PlayJourney, BoardCheckPointsOutTheWrongCells) {
    // The check is tried without the mistake limit, so that a wrong mark stays on the board to be
    // found.
    setMistakeLimit(false);
    openPuzzle();
    game.tapImage("tb-check-btn.png");
    EXPECT_TRUE(game.showsText("Wrong cells: 0"));
    EXPECT_THAT(game.takeHostCalls(), Contains("showFullAds(0)"));
    game.tapKey("OK");

    tapCell(game, kBlank[0]);
    // Changes to the mouse toolbar, whose pad has to make way while the wrong cell is pointed out
    // and return afterwards.
    game.tapImage("tb-switch-btn.png");
    game.tapImage("tb-check-btn.png");
    EXPECT_TRUE(game.showsText("Wrong cells: 1"));
    game.tapKey("CHECK_BOARD_SHOW_ERROR");
    const Node* dot = game.findImage("big-red-circle.png");
    ASSERT_TRUE(dot);
    EXPECT_TRUE(shownBoard(game).cellAt(kBlank[0]).screenBox().contains(dot->screenBox().center()));
    EXPECT_FALSE(game.find<MouseLayer>());

    game.tap(*dot);
    EXPECT_FALSE(game.find<ErrorShowLayer>());
    EXPECT_TRUE(game.find<MouseLayer>());
}

TEST_F(PlayJourney, TodaysClockStandsWhilePausedAndInTheBackground) {
    openToday();
    PlayScene& screen = *PlayScene::running();
    tapCell(game, kInPicture[0]);
    // Followed through the test, the clock runs 2.3 seconds, then 1 more after the background, 1
    // after the pause and 1 after the other scene. That makes 5.3, shown as 5; the waits of 3
    // seconds in between must not count.
    game.advance(2.3s);

    screen.didEnterBackground();
    EXPECT_EQ(UnfinishedGameFile::read(Slot::Daily)->progress(*sample::daily()).seconds, 2);
    game.advance(3s);
    screen.willEnterForeground();
    game.advance(1s);
    EXPECT_EQ(seconds(), 3);

    game.tap(*game.find<TimerLayer>());
    EXPECT_FALSE(game.find<BoardLayer>());
    // Coming back from the background must not end a pause the player has chosen.
    screen.didEnterBackground();
    screen.willEnterForeground();
    game.advance(3s);
    EXPECT_EQ(seconds(), 3);

    game.tapImage("play-big.png");
    game.advance(1s);
    EXPECT_EQ(seconds(), 4);
    EXPECT_TRUE(game.find<BoardLayer>());

    game.showNode(std::make_shared<SceneBase2>(SceneSwitchTypeNone));
    game.advance(3s);
    game.pressBack();
    game.advance(1s);
    EXPECT_EQ(seconds(), 5);
}

TEST_F(PlayJourney, MenuLeadsToItsPagesWithoutTheBanner) {
    const auto page = [](const char* name) {
        return [name] {
            auto layer = std::make_shared<SceneBase2>(SceneSwitchTypeSlide);
            layer->addChild(Label::create(name, 50), Point{500, 500});
            return Scene::create(layer);
        };
    };
    PlayRoutes::current() = {page("account"), page("settings"), page("ranking"), page("help")};
    openPuzzle();
    for (const auto& [title, name] : {std::pair{"ME", "account"},
                                      {"MENU_LIST_PAGE_TABLE_ITEM_SETTING", "settings"},
                                      {"MENU_LIST_PAGE_TABLE_ITEM_RANKING", "ranking"},
                                      {"MENU_TITLE_HELP", "help"}}) {
        // The banner is shown on opening and again after each return. Reading the calls here
        // leaves only those made by opening the page, which must be hideAds alone.
        EXPECT_THAT(game.takeHostCalls(), Contains("showAds"));
        chooseFromMenu(title);
        EXPECT_TRUE(game.showsText(name));
        EXPECT_THAT(game.takeHostCalls(), ElementsAre("hideAds"));
        game.pressBack();
    }

    openStage(4);
    game.tapImage("menu-btn.png");
    EXPECT_FALSE(game.shows("MENU_LIST_PAGE_TABLE_ITEM_RANKING"));
    game.pressBack();
    EXPECT_FALSE(game.shows("ME"));
    EXPECT_EQ(PlayScene::running()->mode(), PlaySceneModeGuanka);
}

TEST_F(PlayJourney, ToolbarTypeFollowsTheGridUntilThePlayerChooses) {
    const auto typeFor = [this](int rows, int cols) {
        collection.record = sample::target(rows, cols);
        openPuzzle();
        EXPECT_EQ(game.find<MouseLayer>() != nullptr, toolbar().toolbarType() == ToolbarTypeMouse);
        return toolbar().toolbarType();
    };
    EXPECT_EQ(typeFor(15, 15), ToolbarTypeNormal);
    EXPECT_EQ(typeFor(20, 10), ToolbarTypeMouse);
    // The label gives columns before rows, the reverse of the sample's arguments.
    EXPECT_TRUE(game.showsText("Mistakes: 0/3          10x20"));
    chooseFromMenu("MENU_SWITCH_TOOLBAR_TEXT");
    // The menu choice is stored and now outweighs the size, for a 5 by 5 grid would otherwise get
    // the normal toolbar.
    EXPECT_EQ(typeFor(5, 5), ToolbarTypeKeyboard);
    KbUserDefault::saveInt(5, setting::kPuzzleToolbarDefault);
    EXPECT_EQ(typeFor(5, 5), ToolbarTypeKeyboard);
}

TEST_F(PlayJourney, ZoomHelpComesOnceAndLetsItsTapZoom) {
    openPuzzle();
    game.tapImage("tb-zoom-in.png");
    EXPECT_TRUE(game.shows("FIRST_ZOOM_IN_SCALE_DESC"));
    // The tap passes through the help to the board, closing one and zooming the other.
    tapCell(game, {2, 2});
    EXPECT_FALSE(game.find<ZoomHelpLayer>());
    EXPECT_TRUE(shownBoard(game).isZoomed());

    (void)game.takeSounds();
    game.tapImage("tb-zoom-out.png");
    // The first tap leaves the zoom; there is nothing left for the second, hence the sound of
    // refusal.
    game.tapImage("tb-zoom-out.png");
    EXPECT_THAT(game.takeSounds(), ElementsAre("btn", "invalid"));

    game.tapImage("tb-zoom-in.png");
    EXPECT_FALSE(game.find<ZoomHelpLayer>());
}

TEST_F(PlayJourney, FullScreenGivesATallBoardMoreRoomAndKeepsItsMarks) {
    collection.record = sample::target(15, 5);
    openPuzzle();
    // Leaves five cells unsolved, so that the board has marks to compare but is not won.
    solveShownPuzzle(game, 5);
    const std::string before = cells();
    const float heightBefore = shownBoard(game).height();

    game.tap(*game.find<ImageSwitchButton>());
    EXPECT_TRUE(isSettingOn(setting::kFullScreenToolbarState));
    EXPECT_GT(shownBoard(game).height(), heightBefore);
    EXPECT_EQ(cells(), before);

    game.tap(*game.find<ImageSwitchButton>());
    EXPECT_EQ(shownBoard(game).height(), heightBefore);
}

}  // namespace
}  // namespace pixtarn

/*
 * Walks the pages around the main page and checks that their entries, switches and background
 * duties work. Most tests start a whole game, tap entries by their text key and look at the screen
 * on top, the stored settings or the calls made to the host. Where a server matters, a StubService
 * is given its answers before the launch that will ask for them. The rating schedule and the tap
 * counter are tested on their own, with times passed in as numbers.
 */
#include "journeys/Journey.h"
#include "library/collections/PuzzleFolderListScene.h"
#include "library/home/AboutScene.h"
#include "library/home/FirstHelpScene.h"
#include "library/home/HelloWorld.h"
#include "library/home/MenuListScene.h"
#include "library/home/QuickTapCounter.h"
#include "library/home/RateUsScheduleText.h"
#include "library/home/SettingScene.h"
#include "library/stages/KbStageList.h"
#include "online/DailyPuzzleScene.h"
#include "online/MeScene.h"
#include "online/RankingScene.h"
#include "platform/io/NotificationCenter.h"
#include "services/Notifications.h"
#include "services/ScoreUtility.h"
#include "services/SettingFactory.h"
#include "support/StubService.h"
#include "ui/TextInputLayer.h"

namespace pixtarn {
namespace {

class HomePages : public Journey {
protected:
    // Opens an entry and goes back, then compares the scene depth, so a page that stays behind or
    // closes one too many is noticed. On a board the entries sit behind the menu button, which is
    // therefore tapped again for each of them.
    template <typename Screen>
    void expectOpens(std::string_view textKey) {
        if (isOn<BoardLayer>()) game->tapImage("menu-btn.png");
        const auto depth = sceneStack().scenes().size();
        game->tapKey(textKey);
        EXPECT_TRUE(isOn<Screen>()) << textKey;
        game->pressBack();
        EXPECT_EQ(sceneStack().scenes().size(), depth) << textKey;
    }
    // The menu page and the menu of the play screen both offer these entries; the caller decides
    // from which of the two they are opened.
    void expectTheSharedEntriesOpen() {
        expectOpens<MeScene>("ME");
        expectOpens<SettingScene>("MENU_LIST_PAGE_TABLE_ITEM_SETTING");
        expectOpens<RankingScene>("MENU_LIST_PAGE_TABLE_ITEM_RANKING");
        expectOpens<FirstHelpScene>("MENU_TITLE_HELP");
    }
    void openFromMenu(std::string_view textKey) {
        game->tapKey("MAIN_PAGE_BOTTOM_BTN_MENU");
        game->tapKey(textKey);
    }
};

TEST_F(HomePages, EveryEntryOpensItsPageAndComesBack) {
    launchToMainPage();
    expectOpens<PuzzleFolderListScene>("MAIN_PAGE_BLOCK_TITLE_Color");
    expectOpens<KbStageList>("MAIN_PAGE_BUTTON_LEVELS");
    expectOpens<DailyPuzzleScene>("MAIN_PAGE_BUTTON_DAILY");
    expectOpens<RankingScene>("MAIN_PAGE_BOTTOM_BTN_Rank");
    expectOpens<MenuListScene>("MAIN_PAGE_BOTTOM_BTN_MENU");

    // expectOpens has just closed the menu again, so it is opened here to stay while its own
    // entries are tried.
    game->tapKey("MAIN_PAGE_BOTTOM_BTN_MENU");
    expectTheSharedEntriesOpen();
    expectOpens<AboutScene>("MENU_LIST_PAGE_TABLE_ITEM_ABOUT");
    game->pressBack();

    game->openBeginnerPuzzle(1);
    expectTheSharedEntriesOpen();
}

TEST_F(HomePages, TheMainPageWaitsForTheUnpackingAndNeverLeaves) {
    launchToMainPage();
    // Puts the device back to the state before the unpacking ended; the main page created next has
    // to start out waiting.
    SettingFactory::instance()->setValueForKey(setting::kResourceExtracted, 0);
    game->show(HelloWorld::createScene());
    (void)game->takeHostCalls();
    game->tapKey("MAIN_PAGE_BUTTON_LEVELS");
    game->pressBack();
    // The tap on the levels opened nothing and the back key closed nothing, so the depth is
    // unchanged. The key asked the host to put the app into the background instead.
    EXPECT_EQ(sceneStack().scenes().size(), 2u);
    EXPECT_THAT(game->takeHostCalls(), ElementsAre("moveAppToBackground"));

    // The page already on screen must hear this and let the same tap through, without being
    // created anew.
    NotificationCenter::postNotification(notification::kPuzzleUnzipFinished);
    game->tapKey("MAIN_PAGE_BUTTON_LEVELS");
    EXPECT_TRUE(isOn<KbStageList>());
}

TEST_F(HomePages, TheMoreAppButtonFollowsTheServicesParameters) {
    StubService service;
    // The rows build on each other, as the launches share one device: the first stores an id, and
    // the number 7 and the page that is no JSON leave it in place.
    const std::pair<const char*, const char*> answersAndIds[] = {
        {R"({"appid":"org.example.other","daily":"4"})", "org.example.other"},
        {R"({"appid":7})", "org.example.other"},
        {"<html>", "org.example.other"},
        {R"({"appid":""})", "org.example.pixtarn"},
    };
    for (const auto& [answer, id] : answersAndIds) {
        service.answer("moreapp.dat", {answer});
        launchToMainPage(service.url());
        // The answer has to be in before the tap, or the button would still use the id from the
        // launch before.
        game->waitForNetwork();
        game->tapKey("MAIN_PAGE_BOTTOM_BTN_RECOMMEND");
        EXPECT_EQ(game->takeHostCalls().back(), "moreAppRecommend(" + std::string(id) + ")") << answer;
    }
    // The first answer gave this as the string "4"; it is stored as a number and the later
    // answers, which do not name it, leave it alone.
    EXPECT_EQ(KbUserDefault::readInt(setting::kDailyShowFullFreq, -1), 4);
}

TEST(RateUsSchedule, AsksThreeTimesAtMost) {
    struct Case {
        const char* stored;
        const char* next;
        bool prompts;
    };
    // The stored text is a count and a due time, checked at time 1000. "0:1001" is not due yet,
    // while "0:1000" is due at that very moment, asks, and becomes "1:433000", 432000 further on.
    // "1:5" asks again and moves 864000 on; "2:5" asks for the third time and ends the schedule as
    // "-1". A count of 3 ends it without asking.
    for (const Case& c : {Case{"", "0:346600", false},
                          {"0:1001", "0:1001", false},
                          {"0:1000", "1:433000", true},
                          {"1:5", "2:865000", true},
                          {"2:5", "-1", true},
                          {"3:5", "-1", false},
                          {"-1", "-1", false},
                          {"1:2:3", "", false}}) {
        const auto schedule = RateUsScheduleText::check(c.stored, 1000);
        EXPECT_EQ(schedule.text, c.next) << c.stored;
        EXPECT_EQ(schedule.promptNow, c.prompts) << c.stored;
    }
}

TEST_F(HomePages, ADueRatingQuestionShowsAfterLaunchAndTheBackKeyClosesIt) {
    launchToMainPage();
    // The first launch sets the device up; a due time of 5 has long passed on a real clock, so the
    // second launch has to ask. The count of 2 makes it the last question, hence "-1" below.
    KbUserDefault::saveString("2:5", setting::kWakeUserComment);
    launchToMainPage();
    game->advance(1s);
    EXPECT_TRUE(game->shows("REQ_COMMENT_TITLE"));
    game->pressBack();
    EXPECT_FALSE(game->shows("REQ_COMMENT_TITLE"));
    // The key closes the question and goes no further: the main page under it must not also ask
    // the host to leave.
    EXPECT_THAT(game->takeHostCalls(), testing::Not(Contains("moveAppToBackground")));
    EXPECT_EQ(KbUserDefault::readString(setting::kWakeUserComment), "-1");
}

TEST_F(HomePages, EachSwitchFlipsItsOwnSettingAndSoundFollowsAtOnce) {
    launchToMainPage();
    openFromMenu("MENU_LIST_PAGE_TABLE_ITEM_SETTING");
    (void)game->takeSounds();
    const std::string_view settingsFromTop[] = {setting::kSoundEffectEnable, setting::kAutoCheckEnable,
                                                setting::kAutoFillEnable, setting::kMistakeLimitEnable};
    float y = 2260;
    for (const std::string_view key : settingsFromTop) {
        EXPECT_TRUE(isSettingOn(key)) << key;
        // The rows lie 200 apart: exchange hands out the current height and stores the next, so
        // the taps land at 2260, 2060, 1860 and 1660.
        game->tap({700, std::exchange(y, y - 200)});
        EXPECT_FALSE(isSettingOn(key)) << key;
    }
    EXPECT_FALSE(game->showsImage("switch-open.png"));
    // The first switch is the sound's own, so the three taps after it are silent.
    EXPECT_THAT(game->takeSounds(), ElementsAre("btn")) << "only the tap that turned the sound off";
}

TEST(QuickTaps, APauseStartsTheCountAgain) {
    QuickTapCounter counter;
    // The step from 11 to 13 is too long and starts the count again at 13. From there 13, 13, 14,
    // 15 and 16 make five taps, so the one at 16 fires; it also clears the count, and the next tap
    // in the same second does not.
    for (const int second : {10, 11, 13, 13, 14, 15}) EXPECT_FALSE(counter.tap(second));
    EXPECT_TRUE(counter.tap(16));
    EXPECT_FALSE(counter.tap(16));
}

TEST_F(HomePages, TheHiddenTestLayerSetsTheStageAndReportsTheServicesVerdict) {
    StubService service;
    service.answer("fctestscore.action?t=pixtarnuser&num=6", {R"({"code":"0"})"});
    service.answer("fcuploadtest", {R"({"code":"0"})"});
    launchToMainPage(service.url());
    openFromMenu("MENU_LIST_PAGE_TABLE_ITEM_ABOUT");
    EXPECT_TRUE(game->showsText("1.0.0"));
    // The taps are counted on the real clock, so a busy machine may need more than five.
    for (int taps = 0; taps < 50 && !game->showsText("Add Score"); ++taps) game->tapImage("icon.png");

    const auto run = [&](int rowFromBottom, const char* button, const char* number) {
        game->advance(3s);
        // The fields are indexed from the bottom row up, so 0 is the score and 3 the stage.
        game->tap(*game->findAll<TextInputLayer>().at(rowFromBottom));
        game->type(number);
        game->tapText(button);
        game->load();
    };
    run(0, "Add Score", "6");
    EXPECT_TRUE(game->showsText("Succeed"));
    run(2, "Add Daily", "3");
    // The service answers with a "code" of "0", as for the score, but the daily call looks
    // elsewhere for its verdict and so reports a failure.
    EXPECT_TRUE(game->showsText("Fail")) << "this call's verdict is in \"status\"";
    run(3, "Set Guanka", "42");
    EXPECT_EQ(ScoreUtility::getInstance()->getGuankaIndex(), 42);
}

TEST_F(HomePages, ComingBackToTheForegroundSendsWhatIsPending) {
    StubService service;
    service.answer("fcuploadstatus", {R"({"status":"0"})"});
    launchToMainPage(service.url());
    KbUserDefault::saveString("token", setting::kUserToken);
    // A token and the dirty flag together mean that data of a known user waits to be sent.
    KbUserDefault::saveBool(true, setting::kUserDataDirty);
    game->application().enterBackground();
    game->application().enterForeground();
    game->waitForNetwork();
    // The fallback is true, so a missing entry fails as well; only a stored false passes.
    EXPECT_FALSE(KbUserDefault::readBool(setting::kUserDataDirty, true));
}

}  // namespace
}  // namespace pixtarn

// Players' ways through the online pages, against the real service.

#include <fmt/core.h>

#include "online/DailyPuzzleScene.h"
#include "online/MeScene.h"
#include "online/OldChallengeScene.h"
#include "online/OnlineTest.h"
#include "online/RankingScene.h"
#include "platform/io/HttpClient.h"
#include "server/ServerFixture.h"
#include "services/ScoreUtility.h"
#include "services/SettingFactory.h"
#include "support/BoardPlay.h"
#include "ui/ListView.h"

namespace pixtarn {
namespace {

using testing::MatchesRegex;
using testing::StartsWith;

constexpr int kDailyPoints = 80;

/// The service's day is Friday, 15 March 2024.
class Journey : public OnlineTest {
protected:
    // Puts the puzzle file in place, starts the server and then the game, which needs the server's
    // port. The clock returns the same moment at each call, so the day can't change during a test.
    // In std::tm months count from 0 and years from 1900, and -1 leaves it to mktime to find out
    // about summer time.
    void SetUp() override {
        server::writeFile(folder_ / "files/dailies.txt", std::string(kDailyText) + "\n");
        std::tm noon{.tm_hour = 12, .tm_mday = 15, .tm_mon = 2, .tm_year = 2024 - 1900, .tm_isdst = -1};
        std::string reason;
        server_ = server::Server::start({.dataFolder = folder_ / "data",
                                         .filesFolder = folder_ / "files",
                                         .clock = [now = std::mktime(&noon)] { return now; },
                                         .cheapPasswordHashes = true},
                                        reason);
        ASSERT_TRUE(server_) << reason;
        // serviceUrl() reads the port from here, so this has to come before startGame().
        others.port = server_->port();
        startGame(serviceUrl());
    }
    // The game belongs to the base class and would be destroyed after the server; ending it here
    // keeps it from outliving the service it talks to.
    void TearDown() override { game.reset(); }

    [[nodiscard]] std::string serviceUrl() const { return fmt::format("http://127.0.0.1:{}", others.port); }
    [[nodiscard]] static int score() { return ScoreUtility::getInstance()->getScore(); }

    void openRegistration() {
        open(MeScene::createScene());
        game->tapKey("ME_SCENE_LOGIN_TITLE");
    }

    // Registering returns to the player's page, so one Back leads to where the caller was.
    void registerAs(std::string_view name) {
        openRegistration();
        submit(kRegister, name);
        game->pressBack();
    }

    /// Solves the puzzle that is being played and closes the result.
    void win() {
        // Gives the game a measurable time, which the rankings later show as 2 to 5 seconds.
        game->advance(3s);
        solveShownPuzzle(*game);
        game->advance(5s);
        game->waitForNetwork();
        game->tapKey("RESULT_DIALOG_BTN_CLOSE");
    }

    void follow(std::string_view textKey) {
        game->tapKey(textKey);
        load();
    }

    server::ServiceClient others;

private:
    // Declared before the server and therefore destroyed after it.
    server::ScratchFolder folder_;
    std::unique_ptr<server::Server> server_;
};

TEST_F(Journey, AnAccountFromRegistrationToDeletion) {
    // The rival's 100 points lie between the 80 of a daily win and the 115 it makes with the 35
    // stored below, so first place shows that both were counted.
    others.signUp("Rival", 100, 3);
    ScoreUtility::getInstance()->setScore(35);
    ScoreUtility::getInstance()->setGuankaIndex(7);

    openRegistration();
    game->tapImage("default-head.png");
    game->tapImage("p4.png");
    EXPECT_TRUE(game->showsImage("p4.png"));
    submit(kRegister, " Zoë 山 ");
    ASSERT_TRUE(game->find<MeScene>());
    EXPECT_TRUE(game->showsText("Zoë 山"));
    EXPECT_TRUE(game->showsImage("p4.png"));

    open(DailyPuzzleScene::createScene());
    game->tapKey("DAILY_KUBREL_DIALOG_BTN_PLAY");
    win();
    game->pressBack();

    open(RankingScene::createScene(RankingPageTypeScore));
    // The player's own row stands on top and is repeated at its place in the ranking.
    EXPECT_THAT(rows(), ElementsAre("1 " + own("Zoë 山") + " 115", "1 Zoë 山 115", "2 Rival 100"));
    EXPECT_FALSE(game->showsImage("menu-btn.png"));
    game->pressBack();

    game->tapKey("log_out");
    game->tapKey("OK");
    EXPECT_TRUE(game->shows("ME_SCENE_LOGIN_TITLE"));
    EXPECT_FALSE(game->shows("log_out"));
    EXPECT_EQ(score(), 115);

    // A newly started game logs in by way of the registration form and must end up with the
    // account's 115 points and stage index 7.
    startGame(serviceUrl());
    openRegistration();
    game->tapKey(kLogIn);
    submit(kLogIn, "Zoë 山");
    ASSERT_TRUE(game->find<MeScene>()) << "The login form takes the registration form with it";
    EXPECT_EQ(depth(), 2);
    EXPECT_TRUE(game->showsText("115 " + getLocalString("ME_SCENE_Points")));
    EXPECT_EQ(ScoreUtility::getInstance()->getGuankaIndex(), 7);

    game->tapImage("p4.png");
    game->tapImage("p11.png");
    game->waitForNetwork();
    EXPECT_TRUE(game->showsImage("p11.png"));
    open(RankingScene::createScene(RankingPageTypeLevel));
    EXPECT_THAT(rows(), ElementsAre("1 " + own("Zoë 山") + " 7", "1 Zoë 山 7", "2 Rival 3"));
    EXPECT_TRUE(game->showsImage("p11.png"));
    game->pressBack();

    game->tapKey("delete_account");
    game->tapKey("OK");
    game->advance(1s);
    load();
    EXPECT_TRUE(game->shows("SUCCEED"));
    EXPECT_TRUE(game->shows("ME_SCENE_LOGIN_TITLE"));
    open(RankingScene::createScene(RankingPageTypeScore));
    EXPECT_THAT(rows(), ElementsAre("1 Rival 100"));
    EXPECT_THAT(game->complaints(), IsEmpty());
}

TEST_F(Journey, ATakenNameAndAWrongPasswordAreRefused) {
    others.signUp("Rival>>>?");  // Its Base64 holds a "+".
    openRegistration();
    // Left unescaped in a query, the + would commonly be read as a space, and the check would miss
    // the taken name.
    fillIn("Rival>>>?", "guess");
    game->waitForNetwork();
    EXPECT_TRUE(game->shows("REGISTER_SCENE_USERNAME_EXIST")) << "as soon as the name is typed";

    game->tapKey(kRegister);
    load();
    EXPECT_TRUE(game->shows("REGISTER_SCENE_USERNAME_EXIST"));

    game->tapKey(kLogIn);
    submit(kLogIn, "Rival>>>?", "guess");
    EXPECT_TRUE(game->shows("REGISTER_SCENE_USERNAME_PWD_WRONG"));
    EXPECT_FALSE(game->showsText("guess"));
    EXPECT_FALSE(isLoggedIn());
}

TEST_F(Journey, RegisteringFromARankingReloadsItWithTheOwnRow) {
    open(RankingScene::createScene(RankingPageTypeScore));
    EXPECT_TRUE(game->shows("RANKING_PAGE_EMPTY_TEXT"));

    game->tapImage("menu-btn.png");
    game->tapKey(kRegister);
    submit(kRegister, "Ada");
    load();
    // The ranking has loaded again without being reopened; the only player appears as own row and
    // as first.
    EXPECT_THAT(rows(), ElementsAre("1 " + own("Ada") + " 0", "1 Ada 0"));
    EXPECT_FALSE(game->shows("RANKING_PAGE_EMPTY_TEXT"));
    EXPECT_FALSE(game->showsImage("menu-btn.png"));
}

TEST_F(Journey, PagingThroughFortyFivePlayers) {
    for (int rank = 1; rank <= 44; ++rank) {
        others.from = fmt::format("127.0.1.{}", rank);  // One address registers only so many accounts.
        // Scores fall from 999 to 956, so names and ranks agree, and Ada with 0 comes 45th.
        others.signUp(fmt::format("P{}", rank), 1000 - rank);
    }
    registerAs("Ada");
    open(RankingScene::createScene(RankingPageTypeScore));
    EXPECT_EQ(rows().front(), "45 " + own("Ada") + " 0");

    const ListView& list = *game->find<ListView>();
    for (const int newRows : {20, 5}) {
        const float heightBefore = list.contentHeight();
        pull();
        load();
        EXPECT_EQ(list.contentHeight() - heightBefore, newRows * 200);
        // The offset is measured from the bottom and a row is 200 high. After 20 new rows, -4000
        // would leave the view where it was; -3900 moves it on by half a row.
        EXPECT_EQ(list.contentOffset().y, 100 - newRows * 200) << "Half of the first new row shows";
    }
    // Nothing is left to load, so the height stays at 45 players plus the own row.
    pull();
    load();
    EXPECT_EQ(list.contentHeight(), 46 * 200);
    // Ranks 40 and 41 lie on either side of a page border.
    EXPECT_THAT(rows(), testing::IsSupersetOf({"40 P40 960", "41 P41 959"}));
    EXPECT_EQ(rows().back(), "45 Ada 0");
}

TEST_F(Journey, TodaysTimeIsRanked) {
    const std::string rival = server::tokenOf(others.signUp("Rival"));
    // 3675 seconds are shown as 01:01:15, while the 75 of the day before appear as 01:15, without
    // hours.
    others.uploadDaily(rival, "20240315", 3675);
    others.uploadDaily(rival, "20240314", 75);
    registerAs("Ada");

    open(DailyPuzzleScene::createScene());
    EXPECT_TRUE(game->showsText("2024/03/15"));
    EXPECT_TRUE(game->find<BoardLayer>());
    game->tapKey("DAILY_KUBREL_DIALOG_BTN_PLAY");
    EXPECT_FALSE(isSettingOn(setting::kFirstOpenDailyPuzzleTime));
    win();
    EXPECT_EQ(score(), kDailyPoints);

    follow("RESULT_DIALOG_BTN_DAILY_RANKING");
    EXPECT_THAT(rows(),
                ElementsAre(StartsWith("1 " + own("Ada")), MatchesRegex("1 Ada 00:0[2-5]"), "2 Rival 01:01:15"));

    game->tapImage("menu-btn.png");
    EXPECT_FALSE(game->shows(kRegister));
    follow("RANKING_MENU_YESTERDAY");
    EXPECT_TRUE(game->showsText(getLocalString("MAIN_PAGE_BOTTOM_BTN_Rank") + "(2024/03/14)"));
    EXPECT_THAT(rows(), ElementsAre("1 Rival 01:15"));
    EXPECT_FALSE(game->showsImage("menu-btn.png"));
}

TEST_F(Journey, ATimeWonOfflineRidesAlongWithTheRanking) {
    registerAs("Ada");
    open(DailyPuzzleScene::createScene());
    // The connection goes after the puzzle has loaded, so it can be played and won but the time
    // can't be sent.
    HttpClient::setServiceOverride(StubService::kRefusingUrl);
    game->tapKey("DAILY_KUBREL_DIALOG_BTN_PLAY");
    win();
    follow("RESULT_DIALOG_BTN_DAILY_RANKING");
    EXPECT_TRUE(game->shows(kFailure));
    // The 0 marks a time not yet sent; it becomes 1 once opening the ranking has delivered it.
    EXPECT_THAT(storedResult(), MatchesRegex("20240315:[2-5]:0"));
    game->pressBack();

    HttpClient::setServiceOverride(serviceUrl());
    game->tapImage("player-rank-btn.png");
    load();
    EXPECT_THAT(rows(), ElementsAre(StartsWith("1 " + own("Ada")), MatchesRegex("1 Ada 00:0[2-5]")));
    EXPECT_THAT(storedResult(), MatchesRegex("20240315:[2-5]:1"));
}

TEST_F(Journey, AGuestIsAskedOnceAndRankedAfterRegistering) {
    open(DailyPuzzleScene::createScene());
    game->tapKey("DAILY_KUBREL_DIALOG_BTN_PLAY");
    EXPECT_TRUE(game->shows("DAILY_KUBREL_SCENE_NO_LOGIN_WARING"));
    game->tapKey("OK");
    EXPECT_TRUE(game->shows("REGISTER_HEAD_SELECT_TEXT"));
    game->pressBack();

    // This press starts the game at once, as the question has been put before.
    game->tapKey("DAILY_KUBREL_DIALOG_BTN_PLAY");
    win();
    follow("RESULT_DIALOG_BTN_DAILY_RANKING");
    // The guest's time is only in the game so far; registering must lead to its being sent and
    // ranked.
    EXPECT_TRUE(game->shows("RANKING_SCENE_EMPTY_DATA"));

    game->tapImage("menu-btn.png");
    game->tapKey(kRegister);
    submit(kRegister, "Ada");
    load();
    EXPECT_THAT(rows(), ElementsAre(StartsWith("1 " + own("Ada")), StartsWith("1 Ada")));
}

TEST_F(Journey, APastDayGivesItsPointsOnce) {
    open(DailyPuzzleScene::createScene());
    follow("DAILY_KUBREL_SCENE_Old_CHALLENGE_BTN");
    game->tapText("14");
    follow("PLAY");
    win();
    EXPECT_FALSE(game->showsText("14"));
    EXPECT_TRUE(game->showsImage("old-fight-win.png"));
    // The record holds one character per day from index 0, so 13 is the 14th.
    EXPECT_EQ(OldChallengeScene::readFightRecord(2024, 3).at(13), "1");
    EXPECT_EQ(score(), kDailyPoints);

    // The day is still selected, so PLAY starts it again without a tap on the calendar.
    follow("PLAY");
    win();
    EXPECT_EQ(score(), kDailyPoints);

    // The calendar is opened anew and has to know the win from the stored record. The picture
    // replaces the number and can be tapped to select the day.
    game->pressBack();
    follow("DAILY_KUBREL_SCENE_Old_CHALLENGE_BTN");
    EXPECT_FALSE(game->showsText("14"));
    game->tapImage("old-fight-win.png");
    follow("PLAY");
    win();
    EXPECT_EQ(score(), kDailyPoints);
}

}  // namespace
}  // namespace pixtarn

/*
 * Tests the daily puzzle, the calendar of past days and the reading of the service's date. The
 * service's clock decides what today is, so its answer has to be set before a page is opened. The
 * puzzle is then fetched by date, at once on the daily page and on PLAY in the calendar, and that
 * second request can be held or made to fail separately.
 */
#include "online/DailyPuzzleScene.h"
#include "online/OldChallengeScene.h"
#include "online/OnlineTest.h"
#include "play/screen/PlayScene.h"
#include "services/Json.h"
#include "services/ScoreUtility.h"
#include "support/BoardPlay.h"

namespace pixtarn {
namespace {

class DailyPages : public StubbedTest {
protected:
    void setToday(const std::string& date) { service.answer("clock", {R"({"data":")" + date + R"("})"}); }

    void openArchive(const std::string& today) {
        setToday(today);
        open(OldChallengeScene::createScene());
    }

    void turnBack() { game->tapImage("goback-btn.png"); }
    void turnOn() { game->tapImage("cell_arrow.png"); }

    /// Week row and weekday column, from 0.
    [[nodiscard]] std::pair<int, int> placeOf(std::string_view day) {
        // Rows are 140 high and count from the top, so y, which grows upwards, is turned round.
        // The casts cut to whole cells: in a calendar 700 wide, x = 650 gives 6.5 and so column 6.
        // The day must be showing its number, which a won day does not.
        const CalendarLayer& calendar = *game->find<CalendarLayer>();
        const Point center = calendar.fromScreen(game->findText(day)->screenBox().center());
        return {static_cast<int>((calendar.height() - center.y) / 140),
                static_cast<int>(center.x * 7 / calendar.width())};
    }
};

TEST(ServiceDate, OnlyARealDateCounts) {
    const auto read = [](const std::string& date) {
        return readServiceDate(Json::parse(R"({"data":")" + date + R"("})"));
    };
    EXPECT_EQ(read("20240229"), "20240229");
    for (const char* date : {"", "2024031", "202403150", "../../..", "2024+315", "20230229", "20241301", "20240001",
                             "20240300", "00000101"}) {
        EXPECT_FALSE(read(date)) << date;
    }
}

TEST_F(DailyPages, AMissingPuzzleIsAFailureAndAnUnreadableOneOpensNothing) {
    setToday("20240305");
    open(DailyPuzzleScene::createScene());
    EXPECT_THAT(service.requests("name=raverirevuredaz/2024/20240305.txt"), SizeIs(1));
    EXPECT_TRUE(game->shows(kFailure));
    game->pressBack();

    // A guest would get the login question on pressing play, and the unreadable puzzle would not
    // be put to the test.
    Login{"token", "QWRh"}.save();
    service.answer("upload/get", {"<html></html>"});
    open(DailyPuzzleScene::createScene());
    EXPECT_TRUE(game->showsText("2024/03/05"));
    EXPECT_FALSE(game->find<BoardLayer>());
    game->tapKey("DAILY_KUBREL_DIALOG_BTN_PLAY");
    EXPECT_EQ(depth(), 2);
    game->pressBack();
    EXPECT_EQ(depth(), 1);
}

TEST_F(DailyPages, ClosingTheQuestionPlaysAsAGuest) {
    setToday("20240305");
    service.answer("upload/get", {kDailyText});
    open(DailyPuzzleScene::createScene());
    game->tapKey("DAILY_KUBREL_DIALOG_BTN_PLAY");
    game->tapImage("dlg-close.png");
    ASSERT_TRUE(game->find<PlayScene>());
    EXPECT_EQ(game->find<PlayScene>()->mode(), PlaySceneModeDailyFight);
}

TEST_F(DailyPages, TheArchiveReachesFromJune2020ToYesterday) {
    openArchive("20210301");
    // Yesterday is 28 February, so the calendar opens there and can't turn on to March, which has
    // no past day yet.
    EXPECT_TRUE(game->showsText("2021/02"));
    // Weeks start on Monday, as 1 February 2021 did, and day 28 ends the fourth row.
    EXPECT_EQ(placeOf("1"), std::pair(0, 0));
    EXPECT_EQ(placeOf("28"), std::pair(3, 6));
    turnOn();
    EXPECT_THAT(game->takeSounds(), ElementsAre("invalid"));

    for (int months = 0; months < 3; ++months) turnBack();
    EXPECT_TRUE(game->showsText("2020/11"));
    // 1 November is a Sunday, so the month needs six rows and day 30 starts the last.
    EXPECT_EQ(placeOf("1"), std::pair(0, 6));
    EXPECT_EQ(placeOf("30"), std::pair(5, 0));

    // Five steps lead back to June and the sixth is refused; seven steps on then reach January.
    for (int months = 0; months < 6; ++months) turnBack();
    EXPECT_TRUE(game->showsText("2020/06"));
    EXPECT_EQ(game->takeSounds().back(), "invalid");
    for (int months = 0; months < 7; ++months) turnOn();
    EXPECT_TRUE(game->showsText("2021/01"));
}

TEST_F(DailyPages, OnlyPastDaysAreFetchedAndAFailureLeavesTheCalendar) {
    openArchive("20240315");
    // The 15th is today, so PLAY must send nothing; the two requests counted at the end both
    // belong to the 14th.
    game->tapText("15");
    game->tapKey("PLAY");
    game->tapText("14");
    for (const StubAnswer& answer : {StubAnswer{kDailyText, 500}, StubAnswer{"<html></html>"}}) {
        service.answer("upload/get", answer);
        game->tapKey("PLAY");
        load();
        EXPECT_TRUE(game->shows(kFailure));
        EXPECT_TRUE(game->showsText("2024/03"));
        game->advance(10s);
    }
    EXPECT_THAT(service.requests("upload/get"), SizeIs(2));
    EXPECT_THAT(service.requests("2024/20240314.txt"), SizeIs(2));
}

TEST_F(DailyPages, AWinIsRecordedInItsOwnMonthWhenAnotherIsShown) {
    service.answer("upload/get", {kDailyText});
    // The stall leaves time to turn the page and press PLAY again while the puzzle loads. The
    // second press must not send another request.
    service.stall("upload/get");
    openArchive("20240315");
    game->tapText("9");
    game->tapKey("PLAY");
    turnBack();
    game->tapKey("PLAY");
    awaitRequests(1, "upload/get");
    service.release("upload/get");
    load();
    EXPECT_THAT(service.requests("upload/get"), SizeIs(1));

    solveShownPuzzle(*game);
    game->advance(5s);
    game->tapKey("RESULT_DIALOG_BTN_CLOSE");
    EXPECT_EQ(ScoreUtility::getInstance()->getScore(), 80);
    // February is still in view after the game, but the 9th that was won belongs to March.
    EXPECT_TRUE(game->showsText("2024/02"));
    EXPECT_FALSE(game->showsImage("old-fight-win.png"));
    turnOn();
    EXPECT_TRUE(game->showsImage("old-fight-win.png"));
    EXPECT_FALSE(game->showsText("9"));
}

}  // namespace
}  // namespace pixtarn

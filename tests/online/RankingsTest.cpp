/*
 * Feeds the ranking pages odd, late and refused answers and checks the rows, the list height and
 * the requests that follow. A test puts the stub's answers in place before open(), because open()
 * already waits for the network. From there pull() scrolls to the end to ask for a further page,
 * and load() lets it arrive. Heights are compared as a count of rows times 200, the own row
 * included, while rows() sees just the cells in view and so depends on where the list is scrolled.
 */
#include <functional>

#include <fmt/core.h>

#include "online/DailyRankingScene.h"
#include "online/OnlineTest.h"
#include "online/RankingScene.h"
#include "platform/io/Base64.h"
#include "platform/io/NotificationCenter.h"
#include "services/Notifications.h"
#include "ui/Elements.h"
#include "ui/ListView.h"

namespace pixtarn {
namespace {

using Rankings = StubbedTest;

/// A daily page of twenty times Bo and more to come. As our own service does, only the first carries the own row.
StubAnswer fullPage(int number) {
    // Positions in the data count from zero and carry on across pages, while the screen counts
    // from one. Page 1 starts with "20:Qm8=:60", which shows as "21 Bo 01:00".
    std::string data;
    for (int row = 0; row < 20; ++row) data += fmt::format(R"({}"{}:Qm8=:60")", row == 0 ? "" : ",", number * 20 + row);
    // With the own row, page 0 gives 21 rows on screen; a later page gives 20.
    const char* ownRow = number == 0 ? R"("ranking":"99:QWRh:75",)" : "";
    return {fmt::format(R"({{"hasmore":"1",{}"data":[{}]}})", ownRow, data)};
}

// A row needs a name, a rank and a level, the rank as text: the numeric rank 3, the missing
// fields, the bare 7 and the own row with an empty name all drop out. What can be mended stays: a
// name that is not Base64 shows as it came, a byte that is not UTF-8 becomes U+FFFD, and the level
// "x" counts as 0.
TEST_F(Rankings, OddScoreRowsAreMendedOrLeftOut) {
    service.answer("fcgetstatus", {R"({"status":"0","hasmore":"0","ranking":{"name":"","rank":"9","level":"1"},"data":[
        {"name":"QQ0KQg==","rank":"1","level":"90","head":99},
        {"name":"not Base64!","rank":"2nd","level":"80"},
        {"name":"Qm8=","rank":3,"level":"70"},
        {"rank":"4","level":"60"},
        {"name":"Qm8=","rank":"5"},
        7,
        {"name":"Qf9C","rank":"6","level":"x","head":-5}]})"});
    open(RankingScene::createScene(RankingPageTypeScore));
    EXPECT_THAT(rows(), ElementsAre("1 A B 90", "2nd not Base64! 80", "6 A\uFFFDB 0"));
    // Heads of 99 and -5 and a missing head must end in a picture that exists, without a
    // complaint.
    EXPECT_TRUE(game->showsImage("p0.png"));
    EXPECT_THAT(game->complaints(), IsEmpty());
    EXPECT_THAT(service.requests().at(0).target, testing::EndsWith("&type=1&p=0&n=20"));
}

// A daily row is text with exactly three fields and a name that is not empty. The largest 32-bit
// position is kept, and its rank 2147483648 shows that adding one must not overflow an int. The
// times show both layouts: 75 seconds as 01:15 and 3600 as 01:00:00.
TEST_F(Rankings, OddDailyRowsAreLeftOut) {
    service.answer("", {R"({"ranking":"1:2","data":["0:QWRh:75","1::60","2:Qm8=:1:2",3,"2147483647:Qm8=:3600"]})"});
    open(DailyRankingScene::createScene("20240314", false));
    EXPECT_THAT(rows(), ElementsAre("1 Ada 01:15", "2147483648 Bo 01:00:00"));
}

// The pair "\r\n" has to become one space, not two.
TEST_F(Rankings, EveryNameShowsOnOneLine) {
    const std::string_view lineBreaks[] = {"\r\n", "\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"};
    std::string data;
    std::vector<std::string> expected;
    for (const std::string_view lineBreak : lineBreaks) {
        const std::string name = fmt::format("A{}B", lineBreak);
        // The size of expected serves as the zero-based position, so the row has to be written
        // before the push. For the second name it is 1 here and gives rank 2 below. Base64 also
        // keeps the breaks out of the JSON text, where raw control characters are not allowed.
        data += fmt::format(R"({}"{}:{}:60")", data.empty() ? "" : ",", expected.size(), base64Encode(name));
        expected.push_back(fmt::format("{} A B 01:00", expected.size() + 1));
    }
    service.answer("", {fmt::format(R"({{"hasmore":"0","data":[{}]}})", data)});
    open(DailyRankingScene::createScene("20240314", false));
    EXPECT_THAT(rows(), testing::ElementsAreArray(expected));
}

TEST_F(Rankings, TheLongestNamesStayOnOneLineInsideTheirRow) {
    std::string wide;
    for (int count = 0; count < 32; ++count) wide += "\uFF37";  // A full-width W
    for (const std::string& name : {std::string(32, 'W'), wide}) {
        service.answer("", {fmt::format(R"({{"status":"0","data":[{{"name":"{}","rank":"1","level":"9"}}]}})",
                                        base64Encode(name))});
        open(RankingScene::createScene(RankingPageTypeScore));
        const Label& label = *game->find<TableCell>()->titleLabel;
        // Measures the text the label ended up with, which may be shortened. The width check shows
        // that it fits, the height check that it did not wrap, and the last check that it is the
        // whole name or was cut with an ellipsis.
        const Size oneLine = naturalTextSize(label.text(), label.fontSize());
        EXPECT_LE(oneLine.width, label.contentSize().width) << name;
        EXPECT_EQ(label.textSize().height, oneLine.height) << name;
        EXPECT_TRUE(label.text() == name || label.text().ends_with("\u2026")) << label.text();
    }
}

// Page 1 has no answer at first, so the first pull fails; the second pull has to ask for the same
// page again.
TEST_F(Rankings, AFailedFurtherPageKeepsTheRowsAndIsAskedForAgain) {
    service.answer("p=0", fullPage(0));
    open(DailyRankingScene::createScene("20240314", false));
    // Taken once and read again after the retry, so a failed page must leave this same list view
    // in place.
    const ListView& list = *game->find<ListView>();
    pull();
    load();
    EXPECT_TRUE(game->shows(kFailure));
    EXPECT_EQ(rows().back(), "20 Bo 01:00");

    service.answer("p=1", fullPage(1));
    pull();
    load();
    // 20 rows and the own row from page 0, then 20 from page 1.
    EXPECT_EQ(list.contentHeight(), 41 * 200);

    service.answer("p=2", {R"({"hasmore":"1","data":[]})"});
    pull();
    load();
    // The second load gives the page time to ask again, which it must not do although the empty
    // answer said "hasmore":"1".
    load();
    EXPECT_THAT(service.requests("p=2"), SizeIs(1)) << "An empty page does not ask again by itself";
}

TEST_F(Rankings, AFurtherPageMayBringTheOwnRow) {
    std::string scoreRows;
    // Each row ends in a comma, so the 7 added after them closes the array as valid JSON and is
    // itself left out.
    for (int row = 0; row < 20; ++row) scoreRows += R"({"name":"Qm8=","rank":"1","level":"90"},)";
    const struct {
        const char* service;
        std::function<Ref<Scene>()> page;
        StubAnswer first;
        StubAnswer second;
        std::vector<std::string> lastRows;
    } cases[] = {
        {"fcgetstatus",
         [] { return RankingScene::createScene(RankingPageTypeLevel); },
         {R"({"status":"0","hasmore":"1","data":[)" + scoreRows + "7]}"},
         {R"({"status":"0","hasmore":"0","ranking":{"name":"QWRh","rank":"7","level":"5"},"data":[
             {"name":"Qm8=","rank":"21","level":"80"}]})"},
         {"1 Bo 90", "7 " + own("Ada") + " 5", "21 Bo 80"}},
        {"fcgetolddailyranking",
         [] { return DailyRankingScene::createScene("20240314", false); },
         {fullPage(1).body},
         {R"({"hasmore":"0","ranking":"6:QWRh:75","data":["40:Qm8=:61"]})"},
         {"40 Bo 01:00", "7 " + own("Ada") + " 01:15", "41 Bo 01:01"}},
    };
    for (const auto& [name, page, first, second, lastRows] : cases) {
        SCOPED_TRACE(name);
        service.answer("p=0", first);
        service.answer("p=1", second);
        open(page());
        pull();
        load();
        // 20 rows from the first page, then the own row and one more from the second.
        EXPECT_EQ(game->find<ListView>()->contentHeight(), 22 * 200);
        // The list has grown below the old end, so it takes another scroll to bring the last three
        // rows into view. The own row stands ahead of the rows it arrived with, not at the top.
        pull();
        const std::vector<std::string> shown = rows();
        EXPECT_EQ(std::vector(shown.end() - 3, shown.end()), lastRows);
    }
}

TEST_F(Rankings, ALoginDropsThePageThatIsOnItsWay) {
    service.answer("p=0", fullPage(0));
    service.answer("p=1", fullPage(1));
    service.stall("p=1");
    open(DailyRankingScene::createScene("20240314", false));
    pull();
    awaitRequests(1, "p=1");
    // A second pull while page 1 is still on its way must not send a second request for it.
    pull();

    // The login is saved before the notification, since the reload it sets off carries the token,
    // escaped for the address.
    Login{"a b&c", "QWRh"}.save();
    NotificationCenter::postNotification(notification::kLoginSucceed);
    service.release("p=1");
    load();
    EXPECT_THAT(service.requests("p=1"), SizeIs(1));
    EXPECT_THAT(service.requests("p=0&n=20&token=a%20b%26c&dailydate=20240314"), SizeIs(1));
    EXPECT_EQ(rows().at(1), "1 Bo 01:00");
    // Had the late page 1 been added to the reloaded list, there would be 41 rows.
    EXPECT_EQ(game->find<ListView>()->contentHeight(), 21 * 200);
}

// The stored text holds date, seconds and a mark that turns from 0 to 1 once the service accepts
// the result. An answer of "[]" or one with status "1" leaves the mark at 0, so the result is
// still pending. A result already marked 1, or one of another day, is not sent.
TEST_F(Rankings, OnlyTodaysPendingResultRidesAlongUntilItIsAccepted) {
    const struct {
        const char* stored;
        const char* answer;
        bool isSent;
        const char* storedAfter;
    } cases[] = {
        {"20240315:75:0", "{}", true, "20240315:75:1"},
        {"20240315:75:0", "[]", true, "20240315:75:0"},
        {"20240315:75:0", R"({"status":"1","data":[]})", true, "20240315:75:0"},
        {"20240315:75:1", "{}", false, "20240315:75:1"},
        {"20240314:75:0", "{}", false, "20240314:75:0"},
    };
    Login{"token", "QWRh"}.save();
    for (const auto& [stored, answer, isSent, storedAfter] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", stored, answer));
        KbUserDefault::saveString(stored, setting::kNewestDailyFightResult);
        service.answer("", {answer});
        open(DailyRankingScene::createScene("20240315", true));
        // Requests pile up over the cases, so the last one is this page's. Ending in the token
        // proves that no result was added.
        EXPECT_THAT(service.requests().back().target,
                    testing::EndsWith(isSent ? "&token=token&dailydate=20240315&dailytime=75" : "&token=token"));
        EXPECT_EQ(storedResult(), storedAfter);
        EXPECT_TRUE(game->shows("RANKING_SCENE_EMPTY_DATA"));
    }
}

}  // namespace
}  // namespace pixtarn

/*
 * Checks the score rules, the enciphered storage and the two uploads, one for the score and one
 * for the daily result, against a scripted service. A test logs in by saving a token, starts
 * uploads with win or winDaily, and then drains the main thread through finishRequests before it
 * looks at the outcome. The token, the dirty mark and the daily result live in KbUserDefault, so
 * they outlast releaseServices, which stands for a restart.
 */
#include "BuildSettings.h"
#include "services/CipheredNumberText.h"
#include "services/KbUserDefault.h"
#include "services/ScoreUtility.h"
#include "services/ServicesFixture.h"

namespace pixtarn {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

// The status counts only as a text. The numbers 0 and 1 stand among kFailures, since they neither
// accept an upload nor reject a token.
const StubAnswer kAccepted{R"({"status":"0"})"};
const StubAnswer kRejected{R"({"status":"1"})"};

/// None of these says that the upload was taken, or that the token is bad.
const StubAnswer kFailures[] = {
    {R"({"status":"2"})"},
    {R"({"status":""})"},
    {R"({"status":"ok"})"},
    {R"({"status":"0 but not stored"})"},
    {R"({"status":" 0"})"},
    {R"({"status":0})"},
    {R"({"status":1})"},
    {R"(["status"])"},
    {"<html>"},
    {""},
    {R"({"status":"0"})", 500},
    {.body = R"({"status":"0"})", .truncated = true},
};

class Score : public OnlineFixture {
protected:
    static ScoreUtility& store() { return *ScoreUtility::getInstance(); }
    static void logIn(const std::string& token = "abc") { KbUserDefault::saveString(token, setting::kUserToken); }
    static std::string token() { return KbUserDefault::readString(setting::kUserToken); }
    static int dirty() { return KbUserDefault::readInt(setting::kUserDataDirty, 0); }
    static std::string dailyResult() { return KbUserDefault::readString(setting::kNewestDailyFightResult); }

    // The score is stored before the upload starts because the body carries the stored total: a
    // first win of 5 sends 5.
    static void win(int points) {
        store().setScore(store().getScore() + points);
        store().startUpdateUserStatus();
    }

    // A daily result reads date:time:mark. The mark is 0 until the service has accepted the upload
    // and 1 afterwards.
    static void winDaily(const std::string& result) {
        KbUserDefault::saveString(result, setting::kNewestDailyFightResult);
        store().uploadDailyTimeDataIfNeeded();
    }
};

TEST(ScoreRules, PointsFollowTheLevelAndTheLevelTheGridSize) {
    std::vector<int> points;
    // Levels 0 and 8 lie just outside the range 1 to 7 and both fall back to 10 points.
    for (int level = 0; level <= 8; ++level) points.push_back(ScoreUtility::getScoreValueByDifficulty(level));
    EXPECT_THAT(points, ElementsAre(10, 5, 10, 20, 40, 80, 120, 160, 10));

    // The pairs sit on both sides of a step: 10 x 9 is still level 1 and 10 x 10 is level 2, 35 x
    // 34 is 6 and 35 x 35 is 7. The smallest and largest grids show that the level stays within 1
    // to 7.
    const std::tuple<int, int, int> grids[] = {{1, 1, 1},   {10, 9, 1},  {10, 10, 2}, {14, 15, 2},
                                               {20, 25, 4}, {35, 34, 6}, {35, 35, 7}, {50, 50, 7}};
    for (const auto& [rows, cols, level] : grids) {
        EXPECT_EQ(ScoreUtility::getGameLevelFromRowCol(rows, cols), level) << rows << " x " << cols;
    }
}

TEST_F(Score, IsStoredEncipheredAndReadAfresh) {
    // This has to come first, because store() creates the instance.
    EXPECT_EQ(ScoreUtility::getInstanceNotCreate(), nullptr);
    EXPECT_EQ(store().getScore(), 0);
    store().setScore(120);
    store().setGuankaIndex(3599);
    releaseServices();

    EXPECT_EQ(KbUserDefault::readString("KUserScoreKey"), CipheredNumberText::encode(120));
    EXPECT_EQ(store().getGuankaStr(), "3599");
    // The text is changed behind a live store, so the 7 shows that the getter reads the setting
    // again instead of keeping the 3599.
    KbUserDefault::saveString(ScoreUtility::encryptBase64Str("7"), "KGuanKaIndex");
    EXPECT_EQ(store().getGuankaIndex(), 7);
}

TEST_F(Score, NothingIsSentOrMarkedWhileLoggedOut) {
    win(5);
    winDaily("20240229:95:0");
    EXPECT_EQ(pendingRequests(), 0U);
    EXPECT_EQ(dirty(), 0);
}

TEST_F(Score, OfSeveralWinsDuringAnUploadOnlyTheNewestFollows) {
    logIn();
    store().setGuankaIndex(2);
    service.answer("", kAccepted);
    // Nothing drains between these wins, so the first upload is still pending when the other three
    // arrive.
    for (int wins = 0; wins < 4; ++wins) win(5);
    ASSERT_TRUE(service.waitForRequests(1));
    // Stalling starts only after the first request has arrived, so it is the follow-up that is
    // held and the dirty mark can be read while it is under way.
    service.stall("fcuploadstatus");
    ASSERT_TRUE(drainUntil([&] { return service.requests().size() == 2; }));
    EXPECT_EQ(dirty(), 1);
    service.release("fcuploadstatus");
    finishRequests();

    const std::string target = "/myweb/fcuploadstatus.action?t=" + std::string(build::kRequestMarker);
    // The totals 10 and 15 are never sent: the follow-up carries the 20 that is stored by then.
    EXPECT_THAT(service.requests(),
                ElementsAre(FieldsAre("POST", target, _, R"({"token":"abc","guanka":2,"score":5})"),
                            FieldsAre("POST", target, _, R"({"token":"abc","guanka":2,"score":20})")));
    EXPECT_EQ(dirty(), 0);
}

TEST_F(Score, AWinWithoutNetworkIsUploadedOnceAfterTheRestart) {
    logIn();
    HttpClient::setServiceOverride(StubService::kRefusingUrl);
    win(5);
    finishRequests();
    releaseServices();

    HttpClient::setServiceOverride(service.url());
    service.answer("", kAccepted);
    // The first return uploads the win and clears the mark, so the second has nothing to send. The
    // attempt at the refusing address never reached this service and is not counted.
    for (int returns = 0; returns < 2; ++returns) {
        store().checkAndUploadStatus();
        finishRequests();
    }
    EXPECT_EQ(service.requests().size(), 1U);
}

TEST_F(Score, AnUnclearAnswerLeavesBothUploadsToBeRepeated) {
    logIn();
    for (const StubAnswer& failure : kFailures) {
        SCOPED_TRACE(failure.body);
        service.answer("", failure);
        win(5);
        winDaily("20240229:95:0");
        finishRequests();
        EXPECT_EQ(dirty(), 1);
        EXPECT_EQ(token(), "abc");
        EXPECT_TRUE(ScoreUtility::isNeedUploadDailyData());
    }
    // Two requests for each failure also show that no failure keeps the next win or daily result
    // from being sent.
    EXPECT_EQ(service.requests().size(), 2 * std::size(kFailures));
}

TEST_F(Score, ARejectedTokenLogsOutUnlessThePlayerHasANewOne) {
    service.answer("", kRejected);
    logIn("old");
    win(5);
    // The new login must come before the drain, so that the rejection of "old" is handled while
    // "new" is stored.
    logIn("new");
    finishRequests();
    EXPECT_EQ(token(), "new");

    win(5);
    finishRequests();
    EXPECT_EQ(token(), "");
    // The mark outlives the logout, so the win is not taken for uploaded.
    EXPECT_EQ(dirty(), 1);
}

TEST_F(Score, ADailyResultIsUploadedOnce) {
    logIn();
    service.answer("", kAccepted);
    winDaily("20240229:95:0");
    // This second call comes while the first upload is pending and must not send the result again.
    store().uploadDailyTimeDataIfNeeded();
    finishRequests();
    EXPECT_EQ(dailyResult(), "20240229:95:1");

    // One is already marked as uploaded, and the others have two, four or no fields instead of
    // three.
    for (const char* notToSend : {"20240229:95:1", "20240229:95", "20240229:95:0:0", ""}) winDaily(notToSend);
    finishRequests();
    EXPECT_THAT(
        service.requests(),
        ElementsAre(FieldsAre("POST", "/myweb/fcuploaddaily.action", _,
                              R"({"complete":"pixtarn","token":"abc","dailydate":"20240229","dailytime":"95"})")));
}

TEST_F(Score, TheAnswerForOneDailyResultDoesNotMarkTheNext) {
    logIn();
    service.answer("", kAccepted);
    winDaily("20240229:95:0");
    // The stored text changes before the first answer is handled. Marking whatever is stored at
    // that point would lose the result of 1 March.
    winDaily("20240301:95:0");
    finishRequests();
    EXPECT_EQ(dailyResult(), "20240301:95:0");
}

TEST_F(Score, StoredTextsCannotBreakOutOfTheBodies) {
    logIn(R"(a"b\)");
    win(5);
    // Finishing the first upload here fixes the order in which the two requests are examined
    // below.
    finishRequests();
    winDaily(R"(2":9":0)");
    finishRequests();

    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].body, R"({"token":"a\"b\\","guanka":0,"score":5})");
    EXPECT_EQ(requests[1].body, R"({"complete":"pixtarn","token":"a\"b\\","dailydate":"2\"","dailytime":"9\""})");
}

TEST_F(Score, AnAnswerAfterTheReleaseChangesNothing) {
    logIn();
    service.answer("", kAccepted);
    win(5);
    // The upload is still pending here. Its accepted answer finds no store and must not clear the
    // dirty mark.
    ScoreUtility::releaseInstance();
    finishRequests();
    EXPECT_EQ(dirty(), 1);
}

}  // namespace
}  // namespace pixtarn

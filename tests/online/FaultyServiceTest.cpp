// Every page against every way in which the service can fail.

#include "online/DailyPuzzleScene.h"
#include "online/DailyRankingScene.h"
#include "online/LoginScene.h"
#include "online/MeScene.h"
#include "online/OldChallengeScene.h"
#include "online/OnlineTest.h"
#include "online/RankingScene.h"
#include "platform/io/HttpClient.h"
#include "services/ScoreUtility.h"
#include "ui/UxActivityIndicator.h"

namespace pixtarn {
namespace {

/// Would pass for a success with any of the pages.
constexpr const char* kGoodBody = R"({"status":"0","data":"20240315","token":"new","name":"Qm8=","head":"1"})";
// Date, seconds and a flag that stays 0 until the service has taken the result.
constexpr const char* kPendingResult = "20240315:75:0";

struct Fault {
    // Names the test instance too, so it must be unique and consist of letters, digits or
    // underscores. Compare it as a std::string, since == on two char pointers compares addresses.
    const char* name;
    std::optional<StubAnswer> answer;  ///< Nothing for a refused connection.
};

const Fault kFaults[] = {
    {"Refused", std::nullopt},
    {"ServerError", StubAnswer{kGoodBody, 500}},
    {"Empty", StubAnswer{""}},
    {"Html", StubAnswer{"<html><body>Welcome to the hotel's network</body></html>"}},
    {"Truncated", StubAnswer{.body = kGoodBody, .truncated = true}},
    {"WrongTypes", StubAnswer{R"({"status":0,"data":20240315,"token":1,"name":[],"head":2,"ranking":[],"hasmore":1})"}},
};

/// A logged-in player with something to lose. Each step opens a page and has it send its request.
class PlayerAtRisk : public StubbedTest {
public:
    // Token, name and head differ from those in kGoodBody, so an answer that is wrongly taken over
    // shows up.
    PlayerAtRisk() {
        Account{{"token", "QWRh"}, "4", 500, 12}.save();
        KbUserDefault::saveString(kPendingResult, setting::kNewestDailyFightResult);
    }

    // The steps are public because kSteps takes their addresses outside the class.
    void logIn() { sendForm(LoginSceneTypeLogin, kLogIn); }
    void signUp() { sendForm(LoginSceneTypeRegister, kRegister); }
    void openRanking() { game->show(RankingScene::createScene(RankingPageTypeScore)); }
    void openDailyRanking() { game->show(DailyRankingScene::createScene("20240315", true)); }
    void openDaily() { game->show(DailyPuzzleScene::createScene()); }
    void openArchive() { game->show(OldChallengeScene::createScene()); }

    void deleteAccount() {
        game->show(MeScene::createScene());
        game->tapKey("delete_account");
        game->tapKey("OK");
        // The request leaves a second after the confirmation, so the step isn't complete without
        // this wait.
        game->advance(1s);
    }

protected:
    // Leaves out the login, because a deletion that succeeds does clear the token.
    void expectNothingLost() {
        EXPECT_EQ(ScoreUtility::getInstance()->getScore(), 500);
        EXPECT_EQ(ScoreUtility::getInstance()->getGuankaIndex(), 12);
        EXPECT_EQ(storedHeadIndex(), 4);
        EXPECT_EQ(storedResult(), kPendingResult);
    }

    [[nodiscard]] bool isWaiting() {
        return std::ranges::any_of(game->findAll<UxActivityIndicator>(), &UxActivityIndicator::isAnimating);
    }

private:
    void sendForm(LoginSceneType type, std::string_view buttonKey) {
        game->show(LoginScene::createScene(type));
        fillIn("Bo", "secret");
        game->tapKey(buttonKey);
    }
};

struct Step {
    void (PlayerAtRisk::*take)();
    const char* request;
};

// The deletion comes last: once it succeeds the token is gone, and a step after it would no longer
// have a logged-in player.
const Step kSteps[] = {
    {&PlayerAtRisk::logIn, "fclogin"},
    {&PlayerAtRisk::signUp, "fcregister"},
    {&PlayerAtRisk::openRanking, "fcgetstatus"},
    {&PlayerAtRisk::openDailyRanking, "fcgetdailyranking"},
    {&PlayerAtRisk::openDaily, "clock"},
    {&PlayerAtRisk::openArchive, "clock"},
    {&PlayerAtRisk::deleteAccount, "deleteaccount"},
};

class FaultyService : public PlayerAtRisk, public testing::WithParamInterface<Fault> {};

TEST_P(FaultyService, EveryPageSaysSoAndLosesNothing) {
    const Fault& fault = GetParam();
    if (fault.answer) {
        service.answer("", *fault.answer);
    } else {
        // A refused connection has no answer to script, so the game is pointed at an address that
        // refuses.
        HttpClient::setServiceOverride(StubService::kRefusingUrl);
    }

    for (const Step& step : kSteps) {
        // To a daily ranking, any JSON object is a page.
        if (step.take == &PlayerAtRisk::openDailyRanking && fault.name == std::string("WrongTypes")) continue;
        SCOPED_TRACE(step.request);
        (this->*step.take)();
        load();
        EXPECT_TRUE(game->shows(kFailure));
        EXPECT_FALSE(isWaiting());
        // Returns to depth 1, so the next step starts from the same place.
        game->tapImage("goback-btn.png");
        EXPECT_EQ(depth(), 1);
        EXPECT_EQ(Login::load().token, "token");
        EXPECT_EQ(Login::load().base64Name, "QWRh");
        expectNothingLost();
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultyService, testing::ValuesIn(kFaults),
                         [](const auto& fault) { return fault.param.name; });

TEST_F(PlayerAtRisk, EveryPageCanBeLeftWhileItsRequestStalls) {
    service.answer("", {kGoodBody});
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.request);
        // Requests pile up over the loop. When the archive asks for the clock, the daily page has
        // already done so once, so the wait has to be for the second request.
        const std::size_t earlier = service.requests(step.request).size();
        service.stall(step.request);
        (this->*step.take)();
        awaitRequests(earlier + 1, step.request);
        EXPECT_TRUE(isWaiting());

        // The answer comes while the page is sliding out.
        game->runtime().input().keyReleased(KeyCode::Back);
        // A single frame starts the departure without finishing it.
        game->frame();
        service.release(step.request);
        load();
        EXPECT_EQ(depth(), 1);
        // A deletion once sent takes effect even if its page was left, whereas the answer to a
        // login or registration is dropped and the old token stays.
        EXPECT_EQ(Login::load().token, step.take == &PlayerAtRisk::deleteAccount ? "" : "token");
        expectNothingLost();
    }
    // The daily page was left before it knew the date, so it must not go on to fetch a puzzle.
    EXPECT_THAT(service.requests("upload/get"), IsEmpty());
}

}  // namespace
}  // namespace pixtarn

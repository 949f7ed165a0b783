/*
 * Tests HTTP tasks at two levels against a stub service: the shared layer, where a caller picks
 * the tag, and the HttpTasks of a page, which add to the tag and look after that page's tasks
 * alone. Page records the answers it gets and can run one action inside an answer, which is how
 * cancelling, reusing a tag or destroying the page in the middle of a callback is tried out.
 */
#include "services/ExtendHttpProtocolAsyn.h"
#include "services/HttpTasks.h"
#include "services/ServicesFixture.h"
#include "services/WebService.h"

namespace pixtarn {
namespace {

using namespace std::string_literals;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kJson = "application/json; charset=utf-8";

struct Page : ExtendHttpProtocolDelegate {
    struct Answer {
        std::string tag;
        int status;
        std::string data;
        Value userData;
    };

    void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                const Value& userData) override {
        answers.push_back({tag, status, data, userData});
        // The action is moved out first, so it runs once and stays alive as a local even if it
        // destroys this page. Nothing may touch the page after it.
        if (const auto action = std::exchange(onNextAnswer, {})) action();
    }

    std::vector<Answer> answers;
    std::function<void()> onNextAnswer;
    HttpTasks tasks{*this};
};

class TaskLayer : public OnlineFixture {
protected:
    // Asks for the instance at each call, as a test may release it in between.
    static ExtendHttpProtocolAsyn& layer() { return *ExtendHttpProtocolAsyn::getInstance(); }
    bool get(const std::string& tag, const std::string& path) {
        return layer().asynHttpGetTask(tag, &page, WebServiceBaseUrl + path);
    }

    Page page;
};

TEST_F(TaskLayer, SendsWhatItIsGivenAndHandsBackBytesAndUserObject) {
    service.answer("", {"a\0b"s});
    // é and the space get escaped, while the %2B already in the URL must not be escaped again.
    EXPECT_TRUE(layer().asynHttpGetTask("get", &page, WebServiceBaseUrl + "x?a=é b&c=%2B", 3));
    finishRequests();
    EXPECT_TRUE(layer().asynHttpPostTask("post", &page, WebServiceBaseUrl + "y z", "{é b}"));
    finishRequests();

    EXPECT_THAT(service.requests(), ElementsAre(FieldsAre("GET", "/myweb/x?a=%C3%A9%20b&c=%2B", kJson, ""),
                                                FieldsAre("POST", "/myweb/y%20z", kJson, "{é b}")));
    EXPECT_THAT(page.answers,
                ElementsAre(FieldsAre("get", 200, "a\0b"s, Value(3)), FieldsAre("post", 200, "a\0b"s, Value())));
}

TEST_F(TaskLayer, AFailureArrivesWithItsStatusAndNoData) {
    service.answer("error", {"<html>", 500});
    // A body that breaks off counts as no answer at all: status 0, and the half received is
    // dropped.
    service.answer("cut", {.body = "half", .truncated = true});
    for (const char* path : {"error", "cut"}) {
        get(path, path);
        finishRequests();
    }
    HttpClient::setServiceOverride(StubService::kRefusingUrl);
    get("refused", "");
    finishRequests();

    EXPECT_THAT(page.answers, ElementsAre(FieldsAre("error", 500, "", _), FieldsAre("cut", 0, "", _),
                                          FieldsAre("refused", 0, "", _)));
}

TEST_F(TaskLayer, ATagIsTakenUntilItsAnswerHasBeenHandled) {
    EXPECT_FALSE(get("", "nameless"));
    EXPECT_TRUE(get("tag", "first"));
    EXPECT_FALSE(get("tag", "duplicate"));
    // The tag is still taken while its answer is being handled, and is free only after the handler
    // returns.
    page.onNextAnswer = [&] { EXPECT_FALSE(get("tag", "inside")); };
    finishRequests();
    EXPECT_TRUE(get("tag", "second"));
    finishRequests();

    // The refused tasks never reached the service.
    EXPECT_EQ(service.requests().size(), 2U);
    EXPECT_EQ(page.answers.size(), 2U);
}

TEST_F(TaskLayer, TheLateAnswerOfACancelledTaskDoesNotPassForItsNamesake) {
    service.answer("first", {"cancelled pack"});
    service.answer("second", {"wanted pack"});
    // Holding back the second answer makes the cancelled one arrive while its namesake waits, when
    // only the tag could confuse them.
    service.stall("second");
    get("pack", "first");
    layer().cancelTask("pack");
    EXPECT_TRUE(get("pack", "second"));
    ASSERT_TRUE(drainUntil([] { return pendingRequests() == 1; }));
    service.release("second");
    finishRequests();

    EXPECT_THAT(page.answers, ElementsAre(FieldsAre("pack", 200, "wanted pack", _)));
}

TEST_F(TaskLayer, ADelegateMayCancelItsOwnTaskAndReuseTheTag) {
    page.onNextAnswer = [&] {
        // Cancelling frees the tag even inside the handler. Once the handler returns, the layer
        // must not clear away the new task under the same tag, or the second answer would be lost.
        layer().cancelTask("tag");
        EXPECT_TRUE(get("tag", "again"));
    };
    get("tag", "first");
    finishRequests();
    EXPECT_EQ(page.answers.size(), 2U);
}

TEST_F(TaskLayer, DownloadsAndForgottenTasksAreSentButNeverAnswered) {
    get("forgotten", "a");
    // The request still goes out after this, but its answer no longer reaches the page.
    layer().callAllTask();
    get("released", "b");
    ExtendHttpProtocolAsyn::releaseInstance();
    EXPECT_TRUE(layer().asynHttpDownloadFileTask("download", WebServiceBaseUrl, sandbox.path("file")));
    finishRequests();

    EXPECT_EQ(service.requests().size(), 3U);
    EXPECT_THAT(page.answers, IsEmpty());
}

TEST_F(TaskLayer, APageCancelsByPrefix) {
    page.tasks.get("Clock", endpoint::clock(), 1);
    page.tasks.get("Clock", endpoint::clock(), 2);
    page.tasks.post("Login", endpoint::login(), "{}", 3);
    // Ends both tasks named "Clock"; each has a tag of its own that begins with that name.
    page.tasks.cancel("Clock");
    EXPECT_FALSE(page.tasks.isRunning("Clock"));
    EXPECT_TRUE(page.tasks.isRunning("Login"));
    // For the page, a task has stopped running by the time its answer arrives.
    page.onNextAnswer = [&] { EXPECT_FALSE(page.tasks.isRunning("Login")); };
    finishRequests();

    EXPECT_THAT(page.answers, ElementsAre(FieldsAre(StartsWith("Login"), 404, "", Value(3))));
}

TEST_F(TaskLayer, APageMayGoInItsOwnAnswerAndTakesOnlyItsOwnTasksAlong) {
    service.stall("clock");
    page.tasks.getWithFixedTag("List", endpoint::clock());
    auto leaving = std::make_unique<Page>();
    // Fixed tags are shared between pages, so the one taken above is refused here.
    EXPECT_FALSE(leaving->tasks.getWithFixedTag("List", endpoint::clock()));
    leaving->tasks.get("Slow", endpoint::clock());
    leaving->tasks.get("Quick", endpoint::packList(false));
    leaving->onNextAnswer = [&] { leaving.reset(); };

    ASSERT_TRUE(drainUntil([&] { return !leaving; }));
    // This lets both clock answers go. The one for "Slow" belongs to the destroyed page and must
    // be dropped, while "List" still reaches its own.
    service.release("clock");
    finishRequests();
    EXPECT_THAT(page.answers, ElementsAre(FieldsAre("List", _, _, _)));
}

TEST(Endpoints, QueriesHaveTheirFixedFormAndEscapeEveryValue) {
    const std::string marker = "t=" + std::string(build::kRequestMarker);
    const std::pair<std::string, std::string> cases[] = {
        {endpoint::userNameCheck("a+/="), "fcexist.action?username=a%2B%2F%3D&" + marker},
        {endpoint::updateHead(3, "x&head=9 é"), "fcupdatehead.action?head=3&token=x%26head%3D9%20%C3%A9&" + marker},
        {endpoint::ranking(1, 2, ""), "fcgetstatus.action?" + marker + "&type=1&p=2&n=20"},
        {endpoint::dailyRanking(0, "Az0-._~", "20240229", "95"),
         "fcgetdailyranking.action?prefix=pixtarn&p=0&n=20&token=Az0-._~&dailydate=20240229&dailytime=95"},
        {endpoint::oldDailyRanking(1, "", "20240228"),
         "fcgetolddailyranking.action?prefix=pixtarn&p=1&n=20&dailydate=20240228"},
        {endpoint::dailyPuzzle("20240229"), "upload/get.action?name=raverirevuredaz/2024/20240229.txt"},
    };
    const std::string host = "http://" + std::string(build::kServiceHost);
    for (const auto& [url, path] : cases) EXPECT_EQ(url, host + ":8080/myweb/" + path);
    // Pack addresses carry no port, unlike the ones above.
    EXPECT_EQ(endpoint::packList(true), host + "/myweb/upload/get.action?name=zazavezidov/color/colorpuzzle.txt");
    EXPECT_EQ(endpoint::pack(false, "../a"), host + "/myweb/upload/get.action?name=zazavezidov/black/..%2Fa");
}

}  // namespace
}  // namespace pixtarn

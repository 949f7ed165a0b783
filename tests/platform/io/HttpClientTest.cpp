/*
 * Sends real requests from HttpClient to a local StubService and checks what each side received.
 * Answers come back through the main thread's queue, so a test has to drain it before a callback
 * can run; fetch() does both steps and turns a request into a plain call. The service override and
 * the proxy variables belong to the whole process, so they are put back afterwards.
 */
#include <gmock/gmock.h>

#include "platform/io/HttpClient.h"
#include "support/Sandbox.h"
#include "support/StubService.h"

namespace pixtarn {
namespace {

using namespace std::literals;

class Http : public testing::Test {
protected:
    // The override is static and would send the next test's requests to a service that is gone.
    ~Http() override { HttpClient::setServiceOverride(""); }

    HttpResponse fetch(HttpRequest request) {
        // No expected status is -1, so this value shows up if the callback did not run. The
        // callback writes to this local, so fetch() waits for the count to reach 0, which must not
        // happen before the callback has run.
        HttpResponse response{.status = -1};
        client.send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
        EXPECT_TRUE(drainUntil([&] { return client.pendingCount() == 0; }));
        return response;
    }

    Sandbox sandbox;
    StubService service;
    // Declared last and so destroyed first, while the service it talks to still exists.
    HttpClient client;
};

TEST_F(Http, CarriesHeadersBodiesAndTheTagByteForByte) {
    // 300,002 bytes, ending in a zero byte and one that is not UTF-8, so neither the size nor the
    // content may be treated as C text.
    const std::string download = std::string(300'000, 'x') + "\0\xFF"s;
    service.answer("/up", {download});

    const auto response = fetch({HttpMethod::Post, service.url() + "/up?a=%20", {"Content-Type: a/b"}, "1\0002"s, "t"});

    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.tag, "t");
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole download.
    EXPECT_TRUE(response.body == download);
    EXPECT_THAT(service.requests(), testing::ElementsAre(testing::FieldsAre("POST", "/up?a=%20", "a/b", "1\0002"s)));
}

// Without a complete HTTP answer the status is 0 and the body empty, even when "half" had already
// arrived. A complete error answer keeps its status 500 and its body.
TEST_F(Http, EveryKindOfFailureEndsAsOneAndLogsNoAddress) {
    service.answer("/broken", {"oops", 500});
    service.answer("/cut", {.body = "half", .truncated = true});
    service.stall("/stalled");
    client.setStallTimeout(1s);

    const std::pair<std::string, int> cases[] = {
        {service.url() + "/broken", 500},
        {service.url() + "/cut", 0},
        {service.url() + "/stalled", 0},
        {StubService::kRefusingUrl + "/"s, 0},
        {"file://" + sandbox.put("private", "content"), 0},
        {"http://[", 0},
    };
    for (const auto& [url, status] : cases) {
        const auto response = fetch({.url = url + "?token=secret"});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.status, status) << url;
        EXPECT_EQ(response.body, status == 0 ? "" : "oops") << url;
    }
    EXPECT_THAT(sandbox.logged(LogPriority::Debug), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(Http, TheOverrideReplacesSchemeHostAndPort) {
    ASSERT_TRUE(HttpClient::setServiceOverride(service.url() + "/ignored/"));
    for (const char* bad : {"ftp://localhost", "localhost:80", "http://", "http://localhost:99999"}) {
        // A refused override must leave the earlier one in force, because the fetches below still
        // have to reach the service.
        EXPECT_FALSE(HttpClient::setServiceOverride(bad)) << bad;
    }
    fetch({.url = "http://localhost:8080/myweb/a?u=http://b/"});
    fetch({.url = "https://localhost/myweb/c"});

    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2U);
    // The path of the override is dropped, and the address inside the query stays as it was.
    EXPECT_EQ(requests[0].target, "/myweb/a?u=http://b/");
    EXPECT_EQ(requests[1].target, "/myweb/c");
}

TEST_F(Http, LoopbackIsReachedWithoutTheProxy) {
    setenv("http_proxy", StubService::kRefusingUrl, 1);
    // With these unset, an exception for loopback has to come from the client itself. The 404 is
    // the service's own answer; through the refusing proxy the status would be 0.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_EQ(fetch({.url = service.url()}).status, 404);
    unsetenv("http_proxy");
}

TEST_F(Http, AStalledRequestHoldsUpNeitherOthersNorTheShutdown) {
    service.stall("/stalled");
    const auto mustNotRun = [](const HttpResponse&) { ADD_FAILURE() << "answered after the shutdown"; };
    HttpClient::getInstance()->send({.url = service.url() + "/stalled"}, mustNotRun);
    ASSERT_TRUE(service.waitForRequests(1));

    HttpClient::getInstance()->send({.url = service.url() + "/quick"}, mustNotRun);
    // The second request arrives while the first is still held. The loop below then waits until
    // its answer is queued but not yet run.
    ASSERT_TRUE(service.waitForRequests(2));
    while (!MainThread::hasPending()) std::this_thread::yield();

    // Released before the drain, so the queued answer has to be dropped along with the stalled
    // request.
    HttpClient::releaseInstance();
    MainThread::drain();
}

}  // namespace
}  // namespace pixtarn

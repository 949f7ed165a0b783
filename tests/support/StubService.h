#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pixtarn {

struct StubAnswer {
    std::string body;
    int status = 200;
    /// Announces more bytes than the body has, then hangs up.
    bool truncated = false;
};

struct StubRequest {
    std::string method;
    /// Path and query, exactly as sent.
    std::string target;
    std::string contentType;
    std::string body;
};

/// Stands in for the web service on a loopback port, with scripted answers, and records what it is asked.
/// A `pattern` is any part of a request's path and query, such as "clock.action"; the empty one matches all.
class StubService {
public:
    /// Nothing listens here.
    static constexpr const char* kRefusingUrl = "http://127.0.0.1:1";

    StubService();
    ~StubService();

    /// "http://127.0.0.1:<port>", for HttpClient::setServiceOverride() or the driver's options.
    [[nodiscard]] std::string url() const;

    /// The answer to matching requests that arrive from now on. The newest matching rule holds; without one it is 404.
    void answer(std::string pattern, StubAnswer answer);

    /// Matching requests are recorded but get no answer until release() with the same pattern.
    void stall(std::string pattern);
    void release(std::string_view pattern);

    /// The matching requests so far, in the order of their arrival.
    [[nodiscard]] std::vector<StubRequest> requests(std::string_view pattern = {}) const;
    /// Blocks until that many matching requests have arrived; false when they do not in a generous time.
    [[nodiscard]] bool waitForRequests(size_t count, std::string_view pattern = {}) const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace pixtarn

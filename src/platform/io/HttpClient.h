#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/io/HttpMessages.h"

namespace pixtarn {

/// Asynchronous http and https requests. One thread, started by the first request, performs them all and sleeps
/// while there are none. Neither URLs nor bodies are logged. Every operation is for the main thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse& response)>;

    static HttpClient* getInstance();
    /// Ends the running requests and the thread. No callback runs after this.
    static void releaseInstance();

    /// Sends all later requests to the scheme, host and port of this URL instead of their own; an empty one ends that.
    /// False, and nothing changes, unless it is an http or https URL. It outlasts releaseInstance().
    static bool setServiceOverride(std::string_view url);

    HttpClient();
    ~HttpClient();

    /// The callback runs once, from MainThread::drain().
    void send(HttpRequest request, Callback callback);

    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    /// A transfer that makes no progress for this long fails.
    void setStallTimeout(std::chrono::seconds timeout) { stallTimeout_ = timeout; }

    /// Requests whose callback has not run yet.
    [[nodiscard]] size_t pendingCount() const;

private:
    class Worker;
    struct Callbacks;

    std::chrono::milliseconds connectTimeout_ = std::chrono::seconds(30);
    std::chrono::seconds stallTimeout_{20};
    std::shared_ptr<Callbacks> callbacks_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace pixtarn

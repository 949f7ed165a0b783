/*
 * Runs an HTTP server on a thread of its own and answers each GET and POST from scripted rules. A
 * request is recorded first, then given its answer, then held for as long as a stall matches it.
 * The test's thread changes the rules and stalls and reads the records under the same mutex that
 * the handlers take, and one condition variable announces both new requests and lifted stalls.
 */
#include "support/StubService.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace pixtarn {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr std::chrono::seconds kPatience{30};

bool matches(std::string_view target, std::string_view pattern) {
    return target.find(pattern) != std::string_view::npos;
}

void respond(const StubAnswer& answer, httplib::Response& response) {
    response.status = answer.status;
    if (!answer.truncated) return response.set_content(answer.body, kContentType);
    // The length promises one byte more than will come, and returning false makes the server drop
    // the connection. The provider runs after handle() has returned, so it needs its own copy of
    // the body.
    response.set_content_provider(answer.body.size() + 1, kContentType,
                                  [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

}  // namespace

struct StubService::State {
    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        // Announced before any stall takes hold, so waitForRequests() also counts requests that
        // are still being held.
        changed.notify_all();

        StubAnswer answer{.status = 404};
        // No break, so the last match wins: a rule for "" followed by one for "clock.action"
        // leaves the first for everything else. The choice is made before the wait below, and a
        // rule added during a stall does not alter the held request.
        for (const auto& [pattern, scripted] : rules) {
            if (matches(request.target, pattern)) answer = scripted;
        }
        const auto stallsThis = [&](const std::string& pattern) { return matches(request.target, pattern); };
        // Waiting lets go of the mutex, so other requests and release() can proceed meanwhile.
        changed.wait(lock, [&] { return std::none_of(stalls.begin(), stalls.end(), stallsThis); });
        respond(answer, response);
    }

    // The caller must hold the mutex. The result is a copy, which stays valid after unlocking.
    [[nodiscard]] std::vector<StubRequest> matching(std::string_view pattern) const {
        std::vector<StubRequest> found;
        for (const StubRequest& request : requests) {
            if (matches(request.target, pattern)) found.push_back(request);
        }
        return found;
    }

    // Guards rules, stalls and requests.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::string, StubAnswer>> rules;
    std::vector<std::string> stalls;
    std::vector<StubRequest> requests;

    httplib::Server server;
    int port = 0;
    std::thread listener;
};

StubService::StubService() : state_(std::make_unique<State>()) {
    State* state = state_.get();
    const auto handler = [state](const auto& request, auto& response) { state->handle(request, response); };
    state->server.Get(".*", handler).Post(".*", handler);
    // Binding here, before the thread starts, lets a failure throw from the constructor and makes
    // the port known to url().
    state->port = state->server.bind_to_any_port(kHost);
    if (state->port < 0) throw std::runtime_error("the stub service found no loopback port");

    state->listener = std::thread([state] { state->server.listen_after_bind(); });
    // Until then stop() would do nothing.
    while (!state->server.is_running()) std::this_thread::yield();
}

// The stalls go first: a handler still waiting on one would keep the listener from ending, and
// join() would hang.
StubService::~StubService() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stalls.clear();
        state_->changed.notify_all();
    }
    state_->server.stop();
    state_->listener.join();
}

std::string StubService::url() const {
    return std::string("http://") + kHost + ":" + std::to_string(state_->port);
}

void StubService::answer(std::string pattern, StubAnswer answer) {
    std::lock_guard lock(state_->mutex);
    state_->rules.emplace_back(std::move(pattern), std::move(answer));
}

void StubService::stall(std::string pattern) {
    std::lock_guard lock(state_->mutex);
    state_->stalls.push_back(std::move(pattern));
}

void StubService::release(std::string_view pattern) {
    std::lock_guard lock(state_->mutex);
    // Drops every equal entry, so one release undoes repeated stalls. A different pattern that
    // matches the same request still holds it.
    std::erase(state_->stalls, pattern);
    state_->changed.notify_all();
}

std::vector<StubRequest> StubService::requests(std::string_view pattern) const {
    std::lock_guard lock(state_->mutex);
    return state_->matching(pattern);
}

bool StubService::waitForRequests(size_t count, std::string_view pattern) const {
    std::unique_lock lock(state_->mutex);
    // The condition is tested before the first wait, so requests that have already arrived count
    // at once.
    return state_->changed.wait_for(lock, kPatience, [&] { return state_->matching(pattern).size() >= count; });
}

}  // namespace pixtarn

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/ExtendHttpProtocolDelegate.h"

namespace pixtarn {

/// The HTTP tasks of one page. It names them, passes their answers on to the page, and cancels those that are left
/// when the page goes, so a page keeps no tags and needs no destructor:
///
///     constexpr std::string_view kClockTask = "HtppGetClock";
///     HttpTasks tasks_{*this};
///     ...
///     tasks_.get(kClockTask, endpoint::clock());
///     ...
///     void Page::didReceiveResponseData(const std::string& tag, ...) {
///         if (tag.starts_with(kClockTask)) ...
///
/// A task has ended by the time its answer is passed on, and the page may be destroyed while it handles it.
class HttpTasks final : private ExtendHttpProtocolDelegate {
public:
    explicit HttpTasks(ExtendHttpProtocolDelegate& owner) : owner_(owner) {}
    ~HttpTasks() override { cancelAll(); }
    HttpTasks(const HttpTasks&) = delete;
    HttpTasks& operator=(const HttpTasks&) = delete;

    /// Start a task whose tag is the prefix and a unique number. Earlier tasks with that prefix go on.
    void get(std::string_view prefix, std::string_view url, Value userData = {});
    void post(std::string_view prefix, std::string_view url, std::string body, Value userData = {});
    /// Starts a task with exactly this tag. False while any page has a task of that name.
    bool getWithFixedTag(std::string_view tag, std::string_view url, Value userData = {});

    /// Whether a task with this prefix, or fixed tag, is waiting for its answer.
    [[nodiscard]] bool isRunning(std::string_view prefix) const;
    /// The answers of cancelled tasks are dropped.
    void cancel(std::string_view prefix);
    void cancelAll() { cancel(""); }

private:
    void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                const Value& userData) override;

    ExtendHttpProtocolDelegate& owner_;
    std::vector<std::string> tags_;
};

}  // namespace pixtarn

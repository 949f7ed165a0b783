#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/io/Value.h"

namespace pixtarn {

struct NotificationObserver;

/// Keeps one observer registered for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    /// Ends the observation now.
    void reset();

private:
    friend class NotificationCenter;

    std::shared_ptr<NotificationObserver> observer_;
};

/// Named notifications with an optional object. Main thread only.
/// It holds nothing but the living subscriptions, so there is nothing to reset between two runs of the application.
class NotificationCenter {
public:
    using Callback = std::function<void(const Value& object)>;

    static Subscription addObserver(std::string_view name, Callback callback);

    /// Calls the observers of the name, oldest first. A callback may add and remove observers, itself included:
    /// a removed one is not called any more, an added one hears only later posts.
    static void postNotification(std::string_view name, const Value& object = {});
};

}  // namespace pixtarn

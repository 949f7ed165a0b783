#include "platform/io/NotificationCenter.h"

#include <string>
#include <vector>

#include "platform/io/Immortal.h"

namespace pixtarn {

struct NotificationObserver {
    std::string name;
    NotificationCenter::Callback callback;
    bool active = true;
};

namespace {

using Observers = std::vector<std::shared_ptr<NotificationObserver>>;

}  // namespace

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        observer_ = std::move(other.observer_);
    }
    return *this;
}

Subscription::~Subscription() {
    reset();
}

void Subscription::reset() {
    const auto observer = std::move(observer_);
    if (!observer) return;
    observer->active = false;
    std::erase(immortal<Observers>(), observer);
}

Subscription NotificationCenter::addObserver(std::string_view name, Callback callback) {
    Subscription subscription;
    subscription.observer_ = std::make_shared<NotificationObserver>();
    subscription.observer_->name = name;
    subscription.observer_->callback = std::move(callback);
    immortal<Observers>().push_back(subscription.observer_);
    return subscription;
}

void NotificationCenter::postNotification(std::string_view name, const Value& object) {
    // The copy also keeps a callback alive while it removes itself.
    Observers addressed;
    for (const auto& observer : immortal<Observers>()) {
        if (observer->name == name) addressed.push_back(observer);
    }
    for (const auto& observer : addressed) {
        if (observer->active && observer->callback) observer->callback(object);
    }
}

}  // namespace pixtarn

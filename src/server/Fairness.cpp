/*
 * Shares out three things between clients: turns at password hashing, login tries and
 * registrations. `HashingSlots::take` blocks until a hash may run, and destroying the `Turn` gives
 * the slot back. `LoginThrottle` counts a try from `begin` to `end`, so each `begin` that returns
 * true needs one `end`; it takes no lock itself, while the other two lock a mutex. Both limits on
 * tries and registrations get the time from their caller and sweep old entries as they go.
 */
#include "server/Fairness.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace pixtarn::server {
namespace {

// One hash takes 64 MB.
const int kHashesAtOnce = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 4U));
constexpr int kHashesPerClient = 2;
constexpr int kLongestQueue = 32;

constexpr int kMostDoublings = 7;
constexpr std::time_t kFirstRestSeconds = 2;
constexpr std::time_t kRememberedSeconds = 3600;
constexpr std::time_t kSweepSeconds = 60;

constexpr int kRegistrationsAtOnce = 10;
// After a burst of 10, a client earns one registration every 360 seconds, or 10 an hour.
constexpr std::time_t kSecondsPerRegistration = 6 * 60;

/// Drops what `isStale` says of, at most once every `kSweepSeconds`, so that a flood of new keys stays cheap.
template <typename Map, typename IsStale>
void sweep(Map& map, std::time_t& lastSweep, std::time_t now, IsStale isStale) {
    if (now - lastSweep < kSweepSeconds) return;
    lastSweep = now;
    std::erase_if(map, [&](const auto& entry) { return isStale(entry.second); });
}

}  // namespace

HashingSlots::Turn::Turn(HashingSlots* slots, std::string client) : slots_(slots), client_(std::move(client)) {}

HashingSlots::Turn::Turn(Turn&& other) noexcept
    : slots_(std::exchange(other.slots_, nullptr)), client_(std::move(other.client_)) {}

HashingSlots::Turn::~Turn() {
    // Null in a refused or moved-from turn, which has nothing to give back.
    if (slots_) slots_->giveBack(client_);
}

HashingSlots::Turn HashingSlots::take(const std::string& client) {
    std::unique_lock lock(mutex_);
    int& held = held_[client];
    // `held` includes turns that still wait, so one client can fill at most two places in the
    // queue.
    if (held >= kHashesPerClient || (running_ >= kHashesAtOnce && waiting_ >= kLongestQueue)) {
        // The lookup above may have just created this entry; a refused client must not leave it
        // behind.
        if (held == 0) held_.erase(client);
        return {nullptr, {}};
    }
    ++held;
    ++waiting_;
    freed_.wait(lock, [this] { return running_ < kHashesAtOnce; });
    --waiting_;
    ++running_;
    return {this, client};
}

void HashingSlots::giveBack(const std::string& client) {
    {
        const std::lock_guard lock(mutex_);
        --running_;
        if (--held_[client] == 0) held_.erase(client);
    }
    // One slot became free, so waking one waiter is enough; the lock is already released, so it
    // can go on at once.
    freed_.notify_one();
}

bool LoginThrottle::begin(const std::string& key, std::time_t now) {
    forgetTheOld(now);
    Failures& failures = failures_[key];
    if (!allows(failures, now)) return false;
    ++failures.underWay;
    return true;
}

void LoginThrottle::end(const std::string& key, Outcome outcome, std::time_t now) {
    const auto found = failures_.find(key);
    if (found == failures_.end()) return;
    Failures& failures = found->second;
    --failures.underWay;
    if (outcome == Outcome::Wrong) {
        ++failures.count;
        failures.last = now;
    } else if (outcome == Outcome::Right) {
        failures.count = 0;
    }
    // An entry with failures stays, so that the next try finds them.
    if (failures.count == 0 && failures.underWay == 0) failures_.erase(found);
}

bool LoginThrottle::allows(const Failures& failures, std::time_t now) const {
    const int tries = failures.count + failures.underWay;
    if (tries < freeFailures_) return true;
    // Tries under way count as possible failures: 3 failures and 2 open tries reach a limit of 5.
    // Otherwise many parallel tries could start before the first failure is counted.
    if (failures.underWay > 0) return false;
    // With 5 free failures, the fifth brings a rest of 2 seconds, the sixth 4, and the twelfth and
    // later ones 256. No try is under way here, so `count` is at least `freeFailures_` and the
    // shift is not negative.
    return now >= failures.last + (kFirstRestSeconds << std::min(failures.count - freeFailures_, kMostDoublings));
}

void LoginThrottle::forgetTheOld(std::time_t now) {
    sweep(failures_, lastSweep_, now, [now](const Failures& failures) {
        // An entry with a try under way must stay, because `end` still has to lower its count.
        return failures.underWay == 0 && now - failures.last > kRememberedSeconds;
    });
}

bool RegistrationLimit::allows(const std::string& client, std::time_t now) {
    const std::lock_guard lock(mutex_);
    // The allowance is passed by value, so `earn` changes only a copy. A full one equals that of a
    // new client, so dropping it loses nothing.
    sweep(allowances_, lastSweep_, now, [now](Allowance allowance) {
        earn(allowance, now);
        return allowance.left == kRegistrationsAtOnce;
    });
    Allowance& allowance = allowances_.try_emplace(client, Allowance{kRegistrationsAtOnce, now}).first->second;
    earn(allowance, now);
    if (allowance.left == 0) return false;
    // A full allowance earns nothing, so the six minutes start with the first registration taken
    // from it.
    if (allowance.left-- == kRegistrationsAtOnce) allowance.since = now;
    return true;
}

void RegistrationLimit::earn(Allowance& allowance, std::time_t now) {
    // A clock that was set back earns nothing instead of taking registrations away.
    const auto earned = std::max<std::time_t>(0, now - allowance.since) / kSecondsPerRegistration;
    if (earned == 0) return;
    allowance.left = static_cast<int>(std::min<std::time_t>(kRegistrationsAtOnce, allowance.left + earned));
    // Advances by whole periods only: after 900 seconds 2 are earned, `since` moves by 720, and
    // the other 180 count towards the next.
    allowance.since += earned * kSecondsPerRegistration;
}

}  // namespace pixtarn::server

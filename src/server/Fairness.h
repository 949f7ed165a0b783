#pragma once

#include <condition_variable>
#include <ctime>
#include <map>
#include <mutex>
#include <string>

namespace pixtarn::server {

/// Shares the hashing of passwords between clients: a few hashes run at once, each client has at most two running or
/// waiting, and nobody waits in a long queue. So a flood from one address leaves room for everybody else.
class HashingSlots {
public:
    /// A turn to hash, or none when the client has its share or the queue is full. Ends with the object.
    class Turn {
    public:
        Turn(Turn&& other) noexcept;
        ~Turn();
        explicit operator bool() const { return slots_ != nullptr; }

    private:
        friend class HashingSlots;
        Turn(HashingSlots* slots, std::string client);

        HashingSlots* slots_;
        std::string client_;
    };

    [[nodiscard]] Turn take(const std::string& client);

private:
    void giveBack(const std::string& client);

    std::mutex mutex_;
    std::condition_variable freed_;
    int running_ = 0;
    int waiting_ = 0;
    /// Running and waiting, by client.
    std::map<std::string, int> held_;
};

/// Failed logins in a row, by key. After `freeFailures` of them the key must rest before its next try: 2 s at first,
/// twice as long after each further failure, up to 256 s. A try under way counts as a failure until it is decided,
/// so tries sent side by side gain nothing. Not thread-safe.
class LoginThrottle {
public:
    enum class Outcome { Right, Wrong, Undecided };

    explicit LoginThrottle(int freeFailures) : freeFailures_(freeFailures) {}

    /// Starts a try, unless the key must rest.
    [[nodiscard]] bool begin(const std::string& key, std::time_t now);
    /// Ends a try that `begin` started.
    void end(const std::string& key, Outcome outcome, std::time_t now);

private:
    struct Failures {
        int count = 0;
        int underWay = 0;
        std::time_t last = 0;
    };

    [[nodiscard]] bool allows(const Failures& failures, std::time_t now) const;
    void forgetTheOld(std::time_t now);

    const int freeFailures_;
    std::map<std::string, Failures> failures_;
    std::time_t lastSweep_ = 0;
};

/// Lets each client register ten accounts at once, and one more every six minutes after that.
class RegistrationLimit {
public:
    /// Counts a registration, unless the client has none left.
    [[nodiscard]] bool allows(const std::string& client, std::time_t now);

private:
    struct Allowance {
        int left;
        /// When the next registration was last earned.
        std::time_t since;
    };

    static void earn(Allowance& allowance, std::time_t now);

    std::mutex mutex_;
    std::map<std::string, Allowance> allowances_;
    std::time_t lastSweep_ = 0;
};

}  // namespace pixtarn::server

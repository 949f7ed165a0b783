#pragma once

#include <atomic>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace pixtarn::server {

/// 256 random bits in hexadecimal.
[[nodiscard]] std::string makeToken();
/// The form in which a token is stored.
[[nodiscard]] std::string hashToken(std::string_view token);

/// After five failed logins in a row a name must rest, twice as long after each further failure.
class LoginThrottle {
public:
    [[nodiscard]] bool allows(const std::string& name, std::time_t now) const;
    void recordFailure(const std::string& name, std::time_t now);
    void forget(const std::string& name);

private:
    struct Failures {
        int count = 0;
        std::time_t last = 0;
    };

    std::map<std::string, Failures> failures_;
};

/// Makes and checks Argon2id hashes for any number of threads. One hash takes 64 MB, so they are computed one at a
/// time, and callers are turned away when too many are waiting.
class Passwords {
public:
    enum class Verdict { Right, Wrong, TryLater };

    explicit Passwords(bool cheap);

    /// Nothing when the server is too busy.
    [[nodiscard]] std::optional<std::string> hash(std::string_view password);
    /// An empty `storedHash` stands for a name that cannot log in; it takes as long as any other.
    [[nodiscard]] Verdict check(const std::string& name, std::string_view password, const std::string& storedHash,
                                std::time_t now);

private:
    /// Holds the lock, unless the queue for it was full.
    [[nodiscard]] std::unique_lock<std::mutex> waitForTurn();
    [[nodiscard]] std::optional<std::string> computeHash(std::string_view password) const;

    const bool cheap_;
    std::atomic<int> waiting_ = 0;
    std::mutex mutex_;
    LoginThrottle throttle_;
};

}  // namespace pixtarn::server

#pragma once

#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/Fairness.h"

namespace pixtarn::server {

/// 256 random bits in hexadecimal.
[[nodiscard]] std::string makeToken();
/// The form in which a token is stored.
[[nodiscard]] std::string hashToken(std::string_view token);

/// Makes and checks Argon2id hashes for any number of threads, sharing the work fairly between clients (see
/// `HashingSlots`). Failed logins are throttled for each name and client, and, much later, for each name from
/// whatever client, which stops guessing spread over many addresses.
class Passwords {
public:
    enum class Verdict { Right, Wrong, TryLater };

    explicit Passwords(bool cheap);

    /// Nothing when the server or the client is too busy.
    [[nodiscard]] std::optional<std::string> hash(const std::string& client, std::string_view password);
    /// An empty `storedHash` stands for a name that cannot log in; it takes as long as any other.
    [[nodiscard]] Verdict check(const std::string& name, const std::string& client, std::string_view password,
                                const std::string& storedHash, std::time_t now);

private:
    [[nodiscard]] bool beginTry(const std::string& name, const std::string& client, std::time_t now);
    [[nodiscard]] Verdict verify(const std::string& client, std::string_view password, const std::string& storedHash);
    void endTry(const std::string& name, const std::string& client, Verdict verdict, std::time_t now);
    [[nodiscard]] std::optional<std::string> computeHash(std::string_view password) const;

    const bool cheap_;
    HashingSlots slots_;
    std::mutex throttleMutex_;
    LoginThrottle byNameAndClient_;
    LoginThrottle byName_;
};

}  // namespace pixtarn::server

#include "server/Credentials.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <sodium.h>

namespace pixtarn::server {
namespace {

constexpr int kFreeFailures = 5;
constexpr int kMostDoublings = 7;
constexpr std::time_t kFirstRestSeconds = 2;
constexpr std::time_t kRememberedSeconds = 3600;
constexpr int kLongestQueue = 32;

using Bits256 = std::array<unsigned char, 32>;

std::string toHex(const Bits256& bits) {
    std::array<char, 2 * sizeof bits + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bits.data(), bits.size());
}

}  // namespace

std::string makeToken() {
    Bits256 bits;
    randombytes_buf(bits.data(), bits.size());
    return toHex(bits);
}

std::string hashToken(std::string_view token) {
    Bits256 digest;
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return toHex(digest);
}

bool LoginThrottle::allows(const std::string& name, std::time_t now) const {
    const auto found = failures_.find(name);
    if (found == failures_.end() || found->second.count < kFreeFailures) return true;
    const auto [count, last] = found->second;
    return now >= last + (kFirstRestSeconds << std::min(count - kFreeFailures, kMostDoublings));
}

void LoginThrottle::recordFailure(const std::string& name, std::time_t now) {
    std::erase_if(failures_, [now](const auto& entry) { return now - entry.second.last > kRememberedSeconds; });
    Failures& failures = failures_[name];
    ++failures.count;
    failures.last = now;
}

void LoginThrottle::forget(const std::string& name) {
    failures_.erase(name);
}

Passwords::Passwords(bool cheap) : cheap_(cheap) {
    if (sodium_init() < 0) throw std::runtime_error("cannot initialise libsodium");
}

std::optional<std::string> Passwords::hash(std::string_view password) {
    const auto turn = waitForTurn();
    return turn ? computeHash(password) : std::nullopt;
}

Passwords::Verdict Passwords::check(const std::string& name, std::string_view password, const std::string& storedHash,
                                    std::time_t now) {
    // The throttle is asked within the turn, so guesses sent side by side gain nothing.
    const auto turn = waitForTurn();
    if (!turn || !throttle_.allows(name, now)) return Verdict::TryLater;

    if (storedHash.empty()) {
        if (!computeHash(password)) return Verdict::TryLater;
    } else if (crypto_pwhash_str_verify(storedHash.c_str(), password.data(), password.size()) == 0) {
        throttle_.forget(name);
        return Verdict::Right;
    }
    throttle_.recordFailure(name, now);
    return Verdict::Wrong;
}

std::unique_lock<std::mutex> Passwords::waitForTurn() {
    std::unique_lock turn(mutex_, std::defer_lock);
    if (++waiting_ <= kLongestQueue) turn.lock();
    --waiting_;
    return turn;
}

std::optional<std::string> Passwords::computeHash(std::string_view password) const {
    const auto passes = cheap_ ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheap_ ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    std::array<char, crypto_pwhash_STRBYTES> text{};
    if (crypto_pwhash_str_alg(text.data(), password.data(), password.size(), passes, memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return std::nullopt;
    }
    return text.data();
}

}  // namespace pixtarn::server

/*
 * Makes tokens and checks passwords with libsodium. `check` puts each verification between
 * `beginTry` and `endTry`, so that tries still under way count against the throttles, and `verify`
 * takes a hashing slot in between. `throttleMutex_` guards both throttles and is held only for
 * their bookkeeping, not during a hash, so slow checks don't block each other there.
 */
#include "server/Credentials.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

namespace pixtarn::server {
namespace {

// Failures up to this number cost no waiting; after the fifth, the next try from that client for
// that name has to rest first.
constexpr int kFreeFailuresFromOneClient = 5;
constexpr int kFreeFailuresFromAnywhere = 100;

using Bits256 = std::array<unsigned char, 32>;

std::string toHex(const Bits256& bits) {
    // Two digits for each of the 32 bytes and the closing NUL make 65 characters.
    std::array<char, 2 * sizeof bits + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bits.data(), bits.size());
}

}  // namespace

std::string makeToken() {
    Bits256 bits;
    randombytes_buf(bits.data(), bits.size());
    return toHex(bits);
}

// Without a salt the same token gives the same digest, so a stored token can be found by it.
std::string hashToken(std::string_view token) {
    Bits256 digest;
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return toHex(digest);
}

Passwords::Passwords(bool cheap)
    : cheap_(cheap), byNameAndClient_(kFreeFailuresFromOneClient), byName_(kFreeFailuresFromAnywhere) {
    // A repeated initialisation returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("cannot initialise libsodium");
}

std::optional<std::string> Passwords::hash(const std::string& client, std::string_view password) {
    // `turn` lives until the function returns, so the slot stays taken for the whole hash.
    const auto turn = slots_.take(client);
    return turn ? computeHash(password) : std::nullopt;
}

Passwords::Verdict Passwords::check(const std::string& name, const std::string& client, std::string_view password,
                                    const std::string& storedHash, std::time_t now) {
    if (!beginTry(name, client, now)) return Verdict::TryLater;
    const Verdict verdict = verify(client, password, storedHash);
    endTry(name, client, verdict, now);
    return verdict;
}

Passwords::Verdict Passwords::verify(const std::string& client, std::string_view password,
                                     const std::string& storedHash) {
    const auto turn = slots_.take(client);
    if (!turn) return Verdict::TryLater;
    // The hash is made only for the time it takes and then dropped; a quick answer would reveal
    // that the name cannot log in.
    if (storedHash.empty()) return computeHash(password) ? Verdict::Wrong : Verdict::TryLater;
    const bool right = crypto_pwhash_str_verify(storedHash.c_str(), password.data(), password.size()) == 0;
    return right ? Verdict::Right : Verdict::Wrong;
}

bool Passwords::beginTry(const std::string& name, const std::string& client, std::time_t now) {
    const std::lock_guard lock(throttleMutex_);
    if (!byName_.begin(name, now)) return false;
    // The NUL keeps the two parts apart: "ab" with "c" and "a" with "bc" are different keys.
    // `endTry` must build the same key.
    if (byNameAndClient_.begin(client + '\0' + name, now)) return true;
    // `byName_` has already counted this try as under way. Without taking it back, the count would
    // never fall again and would in time block the name.
    byName_.end(name, LoginThrottle::Outcome::Undecided, now);
    return false;
}

void Passwords::endTry(const std::string& name, const std::string& client, Verdict verdict, std::time_t now) {
    using Outcome = LoginThrottle::Outcome;
    // `TryLater` says nothing about the password, so it neither adds a failure nor clears the
    // earlier ones.
    const auto outcome = verdict == Verdict::Right   ? Outcome::Right
                         : verdict == Verdict::Wrong ? Outcome::Wrong
                                                     : Outcome::Undecided;
    const std::lock_guard lock(throttleMutex_);
    byName_.end(name, outcome, now);
    byNameAndClient_.end(client + '\0' + name, outcome, now);
}

std::optional<std::string> Passwords::computeHash(std::string_view password) const {
    const auto passes = cheap_ ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheap_ ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    std::array<char, crypto_pwhash_STRBYTES> text{};
    if (crypto_pwhash_str_alg(text.data(), password.data(), password.size(), passes, memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return std::nullopt;
    }
    // The text includes the salt and the limits used, so `verify` needs no setting to check it.
    return text.data();
}

}  // namespace pixtarn::server

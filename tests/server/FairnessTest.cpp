/*
 * Checks that limits on logins and registrations fall on the address that used them up. Each test
 * plays several clients by calling from different loopback addresses, and the fixture's clock
 * stands still unless a test moves it.
 */
#include <thread>
#include <vector>

#include "server/ServerFixture.h"

namespace pixtarn::server {
namespace {

class Fairness : public ServerFixture {
protected:
    /// Calls from another loopback address, with these extra headers.
    ServiceClient at(const std::string& address, httplib::Headers headers = {}) const {
        return {port, address, std::move(headers)};
    }
};

TEST_F(Fairness, AFloodOfLoginsFromOneAddressLeavesAnotherAddressIn) {
    // Only hashes at their real cost make 48 threads of guesses a load that could keep Ann
    // waiting.
    options.cheapPasswordHashes = false;
    restart();
    join("Ann", 5);

    const ServiceClient flooder = at("127.0.0.2");
    std::atomic<bool> stop = false;
    std::atomic<int> wrongForAnn = 0;
    std::vector<std::jthread> flood;
    for (int i = 0; i < 48; ++i) {
        flood.emplace_back([&, i] {
            // Half of them guess at Ann, half at names that nobody has, which cost as much to check.
            const std::string name = i % 2 ? "Ann" : fmt::format("Nobody {}", i);
            while (!stop) {
                if (flooder.logIn(name, "guess") == kRejected && i % 2) ++wrongForAnn;
            }
        });
    }
    for (int login = 0; login < 5; ++login) EXPECT_EQ(scoreOf(logIn("Ann")), 5) << login;
    // The threads watch this flag and not their stop token, so it must be set before clear() joins
    // them. The count is read after that, when no guess is under way.
    stop = true;
    flood.clear();
    // The clock does not move, so the rest after five failures never ends, and Ann's logins from
    // her own address must not lift it.
    EXPECT_LE(wrongForAnn, 5) << "guesses sent side by side gain nothing";
}

TEST_F(Fairness, FailedLoginsRestANameForOneAddressAndLaterForAll) {
    join("Ann", 5);
    const ServiceClient guesser = at("127.0.0.2");
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(guesser.logIn("Ann", "guess"), kRejected);
    EXPECT_EQ(guesser.logIn("Ann"), kRefused);
    EXPECT_EQ(scoreOf(logIn("Ann")), 5);

    // Twenty addresses with five guesses each make a hundred failures, and no address makes a
    // sixth guess that its own limit would refuse. Ann's login just above ended the earlier row,
    // so the guesser's five do not count.
    for (int address = 3; address < 23; ++address) {
        const ServiceClient spread = at(fmt::format("127.0.0.{}", address));
        for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(spread.logIn("Ann", "guess"), kRejected);
    }
    EXPECT_EQ(logIn("Ann"), kRefused) << "a hundred failures in a row rest the name for everybody";
    EXPECT_EQ(at("127.0.0.99").logIn("Ann"), kRefused);
    now += 2;
    EXPECT_EQ(scoreOf(logIn("Ann")), 5);
}

TEST_F(Fairness, OnlyTheTrustedProxyNamesTheClient) {
    options.trustedProxy = "127.0.0.3";
    restart();
    join("Ann", 5);

    const ServiceClient forger = at("127.0.0.2", {{"X-Forwarded-For", "10.0.0.1"}});
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(forger.logIn("Ann", "guess"), kRejected);
    EXPECT_EQ(at("127.0.0.2").logIn("Ann"), kRefused) << "the header is the forger's own";
    EXPECT_EQ(scoreOf(at("127.0.0.3", {{"X-Forwarded-For", "10.0.0.1"}}).logIn("Ann")), 5);

    const ServiceClient proxied = at("127.0.0.3", {{"X-Forwarded-For", "10.0.0.9, 10.0.0.2"}});
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(proxied.logIn("Ann", "guess"), kRejected);
    EXPECT_EQ(at("127.0.0.3", {{"X-Forwarded-For", "10.0.0.2"}}).logIn("Ann"), kRefused);
    EXPECT_EQ(scoreOf(at("127.0.0.3", {{"X-Forwarded-For", "10.0.0.9"}}).logIn("Ann")), 5)
        << "the proxy adds the last address; the ones before it are the client's word";
    // Without the header the proxy counts as a client of its own, with no failures so far.
    EXPECT_EQ(scoreOf(at("127.0.0.3").logIn("Ann")), 5);
}

TEST_F(Fairness, OneAddressRegistersTenAccountsAndThenOneEverySixMinutes) {
    const ServiceClient office = at("127.0.0.2");
    for (int account = 0; account < 10; ++account)
        EXPECT_EQ(scoreOf(office.signUp(fmt::format("Clerk {}", account))), 0);
    EXPECT_EQ(office.signUp("Clerk 10"), kRefused);
    EXPECT_EQ(scoreOf(signUp("Ann")), 0) << "another address";
    // Six minutes give back one registration and not all ten, so the next one is refused again.
    now += 6 * 60;
    EXPECT_EQ(scoreOf(office.signUp("Clerk 10")), 0);
    EXPECT_EQ(office.signUp("Clerk 11"), kRefused);
}

}  // namespace
}  // namespace pixtarn::server

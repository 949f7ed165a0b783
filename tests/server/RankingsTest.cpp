/*
 * Checks the score, stage and daily rankings through HTTP calls to a server that starts on an
 * empty data folder. Players come from join, move through uploads, and the answers are compared as
 * text with rows in the service's own JSON form. Restarts and a second server on the same data
 * show that the order is the same whether held in memory or read from the database.
 */
#include <thread>

#include "server/ServerFixture.h"

namespace pixtarn::server {
namespace {

using testing::HasSubstr;
using testing::Not;
using Rankings = ServerFixture;

// Rank and level are quoted while head is bare; the tests compare text, so quoting and field order
// count.
std::string row(int rank, const std::string& name, int level) {
    return fmt::format(R"({{"name":"{}","rank":"{}","head":-1,"level":"{}"}})", encodeBase64(name), rank, level);
}

int countOf(const std::string& part, const std::string& text) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(Rankings, BestFirstWithTiesToWhoGotThereFirst) {
    const std::string ann = join("Ann", 10, 9);
    const std::string bob = join("Bob", 50, 1);
    join("Cy", 70, 1);
    scores();  // From here on the order is kept up in memory; after the restart it is read afresh.
    // Ann reaches 50 before Bob's upload, but Bob has held 50 since joining, and sending the same
    // score again does not cost him his place.
    uploadStatus(ann, 50, 9);
    uploadStatus(bob, 50, 2);
    join("Di", 50, 0);

    // The restart keeps the data folder, so the order among the three players at 50 has to come
    // out of what was stored.
    for (int run = 0; run < 2; ++run, restart()) {
        EXPECT_EQ(scores("p=0&n=2&token=" + ann),
                  fmt::format(R"({{"status":"0","hasmore":"1","ranking":{},"data":[{},{}]}})", row(3, "Ann", 50),
                              row(1, "Cy", 70), row(2, "Bob", 50)));
        EXPECT_EQ(scores("p=1&n=2&token=" + ann),
                  fmt::format(R"({{"status":"0","hasmore":"0","data":[{},{}]}})", row(3, "Ann", 50), row(4, "Di", 50)));
        EXPECT_EQ(scores("p=9&n=2"), R"({"status":"0","hasmore":"0","data":[]})");
        EXPECT_EQ(stages("p=0&n=2&token=unknown"),
                  fmt::format(R"({{"status":"0","hasmore":"1","data":[{},{}]}})", row(1, "Ann", 9), row(2, "Bob", 2)));
    }
}

TEST_F(Rankings, TheFirstDailyResultStandsWhetherUploadedOrPiggyBacked) {
    const std::string ann = join("Ann");
    const std::string bob = join("Bob");
    const std::string cyd = join("Cyd");
    EXPECT_EQ(dailies("p=0&n=20&token=" + ann), R"({"hasmore":"0","data":[]})");
    EXPECT_EQ(uploadDaily(bob, "20240301", 90), kOk);
    // The request that reads the ranking also hands in Ann's 90 seconds, which count before the
    // list is made. Positions start at 0, and at equal times the earlier result leads.
    EXPECT_EQ(dailies("p=0&n=20&token=" + ann + "&dailydate=20240301&dailytime=90"),
              R"({"hasmore":"0","ranking":"1:QW5u:90","data":["0:Qm9i:90","1:QW5u:90"]})");
    // Neither later result of 10 seconds counts, though the upload is answered with success; the
    // old ranking below still shows 90 for both players.
    EXPECT_EQ(uploadDaily(ann, "20240301", 10), kOk);
    dailies("p=0&n=20&token=" + bob + "&dailydate=20240301&dailytime=10");

    now += kDay;
    EXPECT_EQ(uploadDaily(cyd, "20240301", 75), kOk) << "a result may arrive late";
    EXPECT_EQ(dailies(), R"({"hasmore":"0","data":[]})");
    EXPECT_EQ(get("fcgetolddailyranking.action?prefix=pixtarn&p=0&n=2&token=" + ann + "&dailydate=20240301"),
              R"({"hasmore":"1","ranking":"2:QW5u:90","data":["0:Q3lk:75","1:Qm9i:90"]})");
}

TEST_F(Rankings, BadPagesFailInTheWayThatTheirScreenNotices) {
    const std::string token = join("Ann");
    // 2147483647 fits an int, but multiplied by the page size of 20 it no longer does.
    for (const std::string paging : {"p=-1&n=20", "p=0&n=0", "p=2147483647&n=20", "p=x&n=20", "n=20"}) {
        EXPECT_EQ(scores(paging), kRefused) << paging;
        EXPECT_EQ(dailies(paging + "&dailydate=20240301&dailytime=9&token=" + token), "HTTP 400") << paging;
    }
    // The refused calls carried a daily result for a valid player, and none of them may have
    // recorded it.
    EXPECT_EQ(dailies(), R"({"hasmore":"0","data":[]})");
    EXPECT_EQ(get("fcgetstatus.action?type=2&p=0&n=20"), kRefused);
    EXPECT_EQ(get("fcgetolddailyranking.action?p=0&n=20&dailydate=20241301"), "HTTP 400");
}

TEST_F(Rankings, TestCallsAddSamplePlayersOnlyWhenAllowed) {
    const auto callAll = [this] {
        return get("fctestscore.action?t=pixtarnuser&num=60") + get("fctestguanka.action?t=pixtarnuser&num=50") +
               get("fcuploadtest.action?prefix=pixtarn&n=3");
    };
    const std::string empty = everyRanking();
    EXPECT_EQ(callAll(), R"({"code":"3"}{"code":"3"}{"status":"3"})");
    EXPECT_EQ(everyRanking(), empty);

    options.allowTestCalls = true;
    restart();
    EXPECT_EQ(get("fctestscore.action?num=1001"), R"({"code":"3"})");
    EXPECT_EQ(callAll(), R"({"code":"0"}{"code":"0"}{"status":"0"})");
    // The calls made 60 + 50 + 3 = 113 players. Page 1 starts after the capped 100, not after
    // 5000, so it holds the other 13.
    EXPECT_EQ(countOf(R"("rank")", scores("p=0&n=5000")), 100) << "the page size is capped";
    EXPECT_EQ(countOf(R"("rank")", scores("p=1&n=5000")), 13);
    EXPECT_THAT(scores(), Not(HasSubstr(R"("level":"0")")));
    EXPECT_THAT(stages(), Not(HasSubstr(R"("level":"0")")));
    // Six bytes encode without padding, so longer names that begin with "Sample" also begin with
    // this encoded text.
    EXPECT_EQ(countOf(":" + encodeBase64("Sample"), dailies()), 3);
}

TEST_F(Rankings, FollowASecondServerOnTheSameDatabase) {
    const std::string ann = join("Ann", 10);
    // Makes the first server build its order before the second one writes; an order never checked
    // against the database would still show 10.
    scores();
    std::string reason;
    const auto second = Server::start(options, reason);
    ASSERT_TRUE(second) << reason;
    ServiceClient{second->port()}.uploadStatus(ann, 30, 0);
    EXPECT_THAT(scores(), HasSubstr("[" + row(1, "Ann", 30) + "]"));
}

TEST_F(Rankings, LoseNoUploadAmongManyPlayersAtOnce) {
    constexpr int kPlayers = 8;
    constexpr int kRounds = 20;
    std::atomic<int> winnersOfOneName = 0;
    std::vector<std::jthread> players;
    for (int player = 0; player < kPlayers; ++player) {
        players.emplace_back([&, player] {
            // Each from an address of their own, as one address may register only so many accounts.
            const ServiceClient device{port, fmt::format("127.0.0.{}", 10 + player)};
            if (!tokenOf(device.signUp("Wanted")).empty()) ++winnersOfOneName;
            const std::string token = tokenOf(device.signUp(std::to_string(player)));
            for (int round = 1; round <= kRounds; ++round) {
                EXPECT_EQ(device.uploadStatus(token, 100 * round - player, round), kOk);
                const std::string ranking = device.get("fcgetstatus.action?t=x&type=1&p=0&n=20&token=" + token);
                // The page of 20 has room for everyone, so a player's name appears once as the own
                // row and once in the list.
                EXPECT_EQ(countOf(encodeBase64(std::to_string(player)), ranking), 2);
            }
            EXPECT_EQ(device.uploadDaily(token, "20240301", 60), kOk);
        });
    }
    // Destroying the jthreads joins them, so the checks below see the finished uploads.
    players.clear();

    EXPECT_EQ(winnersOfOneName, 1);
    for (int player = 0; player < kPlayers; ++player) {
        EXPECT_THAT(scores(), HasSubstr(row(player + 1, std::to_string(player), 100 * kRounds - player)));
    }
}

}  // namespace
}  // namespace pixtarn::server

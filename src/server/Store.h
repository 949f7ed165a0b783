#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"
#include "server/Leaderboard.h"

namespace pixtarn::server {

/// Names a ranking: one of the two below, or from 0 upwards the daily ranking of that `challengeDay`.
using Board = int;
inline constexpr Board kScoreBoard = -1;
inline constexpr Board kStageBoard = -2;

struct Player {
    std::string name;
    int head = -1;
    int score = 0;
    int stage = 0;
};

struct DailyResult {
    int day;
    int seconds;
};

/// A player who fills the rankings in a test and cannot log in.
struct SamplePlayer {
    Player player;
    std::optional<DailyResult> daily;
};

/// Asks for up to `count` rows from the position `first`, and for the row of the token's owner.
struct PageRequest {
    int first;
    int count;
    std::optional<std::string> token;
};

struct RankingRow {
    /// Counts from 0.
    int position;
    std::string name;
    int head;
    int value;
};

struct RankingPage {
    std::optional<RankingRow> own;
    std::vector<RankingRow> rows;
    bool hasMore = false;
};

/// Accounts, tokens and results. Each operation is one transaction and may be called from any thread; a failure of
/// the database throws `std::runtime_error` and changes nothing. Tokens are passed as the player sent them.
class Store {
public:
    /// Upgrades a database of an earlier version. The `clock` gives the Unix time; it tells when a token was used.
    Store(const std::string& path, std::function<std::time_t()> clock);

    /// Nothing unless an account has exactly this name.
    [[nodiscard]] std::optional<std::string> passwordHashOf(const std::string& name);
    /// Whether an account has this name, or one that `nameKey` does not tell from it.
    [[nodiscard]] bool isTaken(const std::string& name);
    /// False when the name is taken (see `isTaken`).
    [[nodiscard]] bool addAccount(const Player& player, const std::string& passwordHash, const std::string& token);
    void addSamples(const std::vector<SamplePlayer>& samples);
    /// Nothing when the account whose password was checked has gone meanwhile.
    [[nodiscard]] std::optional<Player> logIn(const std::string& name, const std::string& passwordHash,
                                              const std::string& token);

    // These four return false, and change nothing, for an unknown token. A token unused for 90 days is unknown; an
    // account knows only its 10 newest.
    [[nodiscard]] bool raiseProgress(const std::string& token, int score, int stage);
    [[nodiscard]] bool addDailyResult(const std::string& token, DailyResult result);
    [[nodiscard]] bool setHead(const std::string& token, int head);
    [[nodiscard]] bool deleteAccount(const std::string& token);

    [[nodiscard]] RankingPage ranking(Board board, const PageRequest& request);

private:
    using AccountId = std::int64_t;

    struct Result {
        std::int64_t id;
        std::int64_t value;
    };

    template <typename Work>
    auto transact(const char* begin, Work work);
    template <typename Change>
    bool changeAccount(const std::string& token, Change change);

    void upgradeFrom1();
    bool isTakenInside(const std::string& name);
    std::optional<AccountId> insertAccount(const Player& player, const std::string& passwordHash);
    void insertToken(AccountId account, const std::string& token);
    /// The owner of a token that is still alive, which now counts as used.
    std::optional<AccountId> useToken(const std::string& token);

    std::optional<Result> resultOf(AccountId account, Board board);
    int valueOf(AccountId account, Board board);
    void insertResult(AccountId account, Board board, int value);
    void raiseResult(AccountId account, Board board, int value);
    void unrank(Board board, Result result);

    const Leaderboard& leaderboard(Board board);
    RankingRow rowAt(const Leaderboard& order, int position);
    static Leaderboard::Entry entryOf(Board board, Result result);

    const std::function<std::time_t()> clock_;
    std::mutex mutex_;
    Database database_;
    /// The rankings asked for lately, kept in step with the table of results.
    std::map<Board, Leaderboard> leaderboards_;
    std::int64_t dataVersion_ = 0;
};

}  // namespace pixtarn::server

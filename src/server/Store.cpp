#include "server/Store.h"

#include <stdexcept>
#include <utility>

#include "server/Credentials.h"

namespace pixtarn::server {
namespace {

constexpr const char* kRead = "BEGIN";
constexpr const char* kWrite = "BEGIN IMMEDIATE";
constexpr std::size_t kMostLeaderboards = 32;

// A commit reaches the operating system before it is answered, so it survives the death of the process.
constexpr const char* kSettings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON";

constexpr int kSchemaVersion = 1;
// An improved result is a new row, so the ids of results tell who got there first.
constexpr const char* kSchema = R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        head INTEGER NOT NULL);
    CREATE TABLE tokens (
        hash TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE) WITHOUT ROWID;
    CREATE INDEX tokens_by_account ON tokens (account);
    CREATE TABLE results (
        id INTEGER PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        board INTEGER NOT NULL,
        value INTEGER NOT NULL,
        UNIQUE (account, board));
    CREATE INDEX results_by_board ON results (board, value);
    PRAGMA user_version = 1;
)";

bool isDaily(Board board) {
    return board >= 0;
}

}  // namespace

template <typename Work>
auto Store::transact(const char* begin, Work work) {
    const std::lock_guard lock(mutex_);
    try {
        database_.run(begin);
        // Another process has written: a second copy of the game, or an administrator.
        const auto version = database_.scalar("PRAGMA data_version");
        if (std::exchange(dataVersion_, version) != version) leaderboards_.clear();

        auto result = work();
        database_.run("COMMIT");
        return result;
    } catch (...) {
        database_.rollBack();
        leaderboards_.clear();
        throw;
    }
}

template <typename Change>
bool Store::changeAccount(const std::string& token, Change change) {
    return transact(kWrite, [&] {
        const auto account = ownerOf(token);
        if (account) change(*account);
        return account.has_value();
    });
}

Store::Store(const std::string& path) : database_(path) {
    database_.runScript(kSettings);
    const auto version = transact(kWrite, [this] {
        if (database_.scalar("PRAGMA user_version") == 0) database_.runScript(kSchema);
        return database_.scalar("PRAGMA user_version");
    });
    if (version != kSchemaVersion) throw std::runtime_error("it was written by another version");
}

std::optional<std::string> Store::passwordHashOf(const std::string& name) {
    return transact(kRead, [&] {
        auto rows = database_.query("SELECT password_hash FROM accounts WHERE name = ?", name);
        return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
    });
}

bool Store::addAccount(const Player& player, const std::string& passwordHash, const std::string& token) {
    return transact(kWrite, [&] {
        const auto account = insertAccount(player, passwordHash);
        if (account) insertToken(*account, token);
        return account.has_value();
    });
}

void Store::addSamples(const std::vector<SamplePlayer>& samples) {
    transact(kWrite, [&] {
        for (const auto& [player, daily] : samples) {
            const auto account = insertAccount(player, "");
            if (account && daily) insertResult(*account, daily->day, daily->seconds);
        }
        return true;
    });
}

std::optional<Player> Store::logIn(const std::string& name, const std::string& passwordHash, const std::string& token) {
    return transact(kWrite, [&]() -> std::optional<Player> {
        auto rows =
            database_.query("SELECT id, head FROM accounts WHERE name = ? AND password_hash = ?", name, passwordHash);
        if (!rows.next()) return std::nullopt;
        const AccountId account = rows.integer(0);
        insertToken(account, token);
        return Player{name, static_cast<int>(rows.integer(1)), valueOf(account, kScoreBoard),
                      valueOf(account, kStageBoard)};
    });
}

bool Store::raiseProgress(const std::string& token, int score, int stage) {
    return changeAccount(token, [&](AccountId account) {
        raiseResult(account, kScoreBoard, score);
        raiseResult(account, kStageBoard, stage);
    });
}

bool Store::addDailyResult(const std::string& token, DailyResult result) {
    return changeAccount(token, [&](AccountId account) {
        if (!resultOf(account, result.day)) insertResult(account, result.day, result.seconds);
    });
}

bool Store::setHead(const std::string& token, int head) {
    return changeAccount(
        token, [&](AccountId account) { database_.run("UPDATE accounts SET head = ? WHERE id = ?", head, account); });
}

bool Store::deleteAccount(const std::string& token) {
    return changeAccount(token, [&](AccountId account) {
        for (auto rows = database_.query("SELECT board, id, value FROM results WHERE account = ?", account);
             rows.next();) {
            unrank(static_cast<Board>(rows.integer(0)), {rows.integer(1), rows.integer(2)});
        }
        database_.run("DELETE FROM accounts WHERE id = ?", account);
    });
}

RankingPage Store::ranking(Board board, const PageRequest& request) {
    return transact(kRead, [&] {
        const Leaderboard& order = leaderboard(board);
        const int end = std::min(request.first + request.count, order.size());
        RankingPage page{.hasMore = end < order.size()};
        for (int position = request.first; position < end; ++position) page.rows.push_back(rowAt(order, position));

        const auto account = request.token ? ownerOf(*request.token) : std::nullopt;
        if (const auto own = account ? resultOf(*account, board) : std::nullopt) {
            page.own = rowAt(order, order.positionOf(entryOf(board, *own)));
        }
        return page;
    });
}

std::optional<Store::AccountId> Store::insertAccount(const Player& player, const std::string& passwordHash) {
    if (database_.query("SELECT 1 FROM accounts WHERE name = ?", player.name).next()) return std::nullopt;
    database_.run("INSERT INTO accounts (name, password_hash, head) VALUES (?, ?, ?)", player.name, passwordHash,
                  player.head);
    const AccountId account = database_.lastInsertedId();
    insertResult(account, kScoreBoard, player.score);
    insertResult(account, kStageBoard, player.stage);
    return account;
}

void Store::insertToken(AccountId account, const std::string& token) {
    database_.run("INSERT INTO tokens (hash, account) VALUES (?, ?)", hashToken(token), account);
}

std::optional<Store::AccountId> Store::ownerOf(const std::string& token) {
    auto rows = database_.query("SELECT account FROM tokens WHERE hash = ?", hashToken(token));
    return rows.next() ? std::optional(rows.integer(0)) : std::nullopt;
}

std::optional<Store::Result> Store::resultOf(AccountId account, Board board) {
    auto rows = database_.query("SELECT id, value FROM results WHERE account = ? AND board = ?", account, board);
    return rows.next() ? std::optional(Result{rows.integer(0), rows.integer(1)}) : std::nullopt;
}

int Store::valueOf(AccountId account, Board board) {
    return static_cast<int>(resultOf(account, board).value_or(Result{}).value);
}

void Store::insertResult(AccountId account, Board board, int value) {
    database_.run("INSERT OR REPLACE INTO results (account, board, value) VALUES (?, ?, ?)", account, board, value);
    if (const auto loaded = leaderboards_.find(board); loaded != leaderboards_.end()) {
        loaded->second.insert(entryOf(board, {database_.lastInsertedId(), value}));
    }
}

void Store::raiseResult(AccountId account, Board board, int value) {
    if (const auto old = resultOf(account, board)) {
        if (value <= old->value) return;
        unrank(board, *old);
    }
    insertResult(account, board, value);
}

void Store::unrank(Board board, Result result) {
    if (const auto loaded = leaderboards_.find(board); loaded != leaderboards_.end()) {
        loaded->second.erase(entryOf(board, result));
    }
}

const Leaderboard& Store::leaderboard(Board board) {
    if (const auto loaded = leaderboards_.find(board); loaded != leaderboards_.end()) return loaded->second;
    if (leaderboards_.size() >= kMostLeaderboards) leaderboards_.erase(leaderboards_.lower_bound(0));  // Oldest day.

    std::vector<Leaderboard::Entry> entries;
    for (auto rows = database_.query("SELECT id, value FROM results WHERE board = ?", board); rows.next();) {
        entries.push_back(entryOf(board, {rows.integer(0), rows.integer(1)}));
    }
    return leaderboards_.emplace(board, std::move(entries)).first->second;
}

RankingRow Store::rowAt(const Leaderboard& order, int position) {
    auto rows = database_.query(
        "SELECT name, head, value FROM results JOIN accounts ON accounts.id = account WHERE results.id = ?",
        order.resultAt(position));
    if (!rows.next()) throw std::runtime_error("a ranked result has no account");
    return {position, rows.text(0), static_cast<int>(rows.integer(1)), static_cast<int>(rows.integer(2))};
}

Leaderboard::Entry Store::entryOf(Board board, Result result) {
    // The shortest time is best, but the highest score or stage.
    return {isDaily(board) ? result.value : -result.value, result.id};
}

}  // namespace pixtarn::server

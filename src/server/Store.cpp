/*
 * Keeps accounts, tokens and results in SQLite, and the rankings in recent use in memory as well.
 * Each public operation hands its work to transact(), which holds the mutex around one
 * transaction. Operations on a player's own account turn the token into an account id first,
 * inside that same transaction. The private helpers expect the lock to be held and a transaction
 * to be open; they must not call the public methods, which would lock the mutex again. A change to
 * the results has to reach the loaded leaderboards too, which is the job of insertResult() and
 * unrank().
 */
#include "server/Store.h"

#include <stdexcept>
#include <utility>

#include "server/Credentials.h"
#include "server/Names.h"

namespace pixtarn::server {
namespace {

constexpr const char* kRead = "BEGIN";
// Takes the write lock at the start. A transaction that reads first and writes later could
// otherwise fail halfway, because another process wrote in between.
constexpr const char* kWrite = "BEGIN IMMEDIATE";
constexpr std::size_t kMostLeaderboards = 32;

// A commit reaches the operating system before it is answered, so it survives the death of the process.
constexpr const char* kSettings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON";

// Has to equal the `user_version` that the last upgrade script sets, or the constructor rejects
// the database it has just upgraded.
constexpr int kSchemaVersion = 2;
// A new database is made in the first version and upgraded. An improved result is a new row, so the ids of results
// tell who got there first.
constexpr const char* kFirstSchema = R"(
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

// The first version's names were unique byte for byte, and its tokens never expired. New names are unique by
// `nameKey` too, but old ones that share a key keep their accounts; the keys are filled in afterwards. The ids of
// tokens tell which are the newest; every old token counts as used at the upgrade.
constexpr const char* kUpgradeFrom1 = R"(
    ALTER TABLE accounts ADD COLUMN name_key TEXT NOT NULL DEFAULT '';
    CREATE INDEX accounts_by_key ON accounts (name_key);
    CREATE TABLE new_tokens (
        id INTEGER PRIMARY KEY,
        hash TEXT NOT NULL UNIQUE,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        used INTEGER NOT NULL);
    INSERT INTO new_tokens (hash, account, used) SELECT hash, account, 0 FROM tokens;
    DROP TABLE tokens;
    ALTER TABLE new_tokens RENAME TO tokens;
    CREATE INDEX tokens_by_account ON tokens (account);
    PRAGMA user_version = 2;
)";

constexpr std::time_t kTokenLifeSeconds = 90 * 24 * 60 * 60;
constexpr int kTokensPerAccount = 10;

bool isDaily(Board board) {
    return board >= 0;
}

}  // namespace

// Runs the work between BEGIN and COMMIT and returns its result only after the commit. The result
// is held by value, so nothing that refers into the leaderboards leaves the lock.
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
        // The work may have changed leaderboards before it failed, and the rollback restores only
        // the tables. Dropped ones are read again when next asked for.
        leaderboards_.clear();
        throw;
    }
}

// Finding the account and changing it share one write transaction, so the account cannot vanish in
// between. With an unknown token the change is not run and the empty transaction commits.
template <typename Change>
bool Store::changeAccount(const std::string& token, Change change) {
    return transact(kWrite, [&] {
        const auto account = useToken(token);
        if (account) change(*account);
        return account.has_value();
    });
}

Store::Store(const std::string& path, std::function<std::time_t()> clock) : clock_(std::move(clock)), database_(path) {
    // Outside the transaction, because SQLite ignores a change of `foreign_keys` inside one and
    // cannot switch to WAL there. Without foreign keys the cascades of deleteAccount() would not
    // happen.
    database_.runScript(kSettings);
    const auto version = transact(kWrite, [this] {
        const auto found = database_.scalar("PRAGMA user_version");
        // A new database goes from 0 to 1 here and to 2 in the next line; one at version 1 takes
        // only the second step. A version above 2 is returned before anything is written.
        if (found == 0) database_.runScript(kFirstSchema);
        if (found <= 1) upgradeFrom1();
        if (found > kSchemaVersion) return found;
        database_.run("DELETE FROM tokens WHERE used < ?", clock_() - kTokenLifeSeconds);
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

bool Store::isTaken(const std::string& name) {
    return transact(kRead, [&] { return isTakenInside(name); });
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
            // A sample whose name is taken is passed over, and the rest are still added.
            const auto account = insertAccount(player, "");
            if (account && daily) insertResult(*account, daily->day, daily->seconds);
        }
        // transact() stores the result of the work, so the work cannot return void.
        return true;
    });
}

std::optional<Player> Store::logIn(const std::string& name, const std::string& passwordHash, const std::string& token) {
    return transact(kWrite, [&]() -> std::optional<Player> {
        // The hash is compared again because the caller read it in an earlier transaction; since
        // then the name may have passed to another account.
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
        // The two values rise independently: with 700 and 2 stored, a call with 500 and 3 leaves
        // the score at 700 and raises the stage to 3.
        raiseResult(account, kScoreBoard, score);
        raiseResult(account, kStageBoard, stage);
    });
}

bool Store::addDailyResult(const std::string& token, DailyResult result) {
    return changeAccount(token, [&](AccountId account) {
        // The first result of a day stands. A later one is ignored, yet the call still returns
        // true, since the token is known.
        if (!resultOf(account, result.day)) insertResult(account, result.day, result.seconds);
    });
}

bool Store::setHead(const std::string& token, int head) {
    return changeAccount(
        token, [&](AccountId account) { database_.run("UPDATE accounts SET head = ? WHERE id = ?", head, account); });
}

bool Store::deleteAccount(const std::string& token) {
    return changeAccount(token, [&](AccountId account) {
        // Has to come before the DELETE, which cascades to the results: afterwards their ids and
        // values could not be read, and loaded leaderboards would keep entries without a row.
        for (auto rows = database_.query("SELECT board, id, value FROM results WHERE account = ?", account);
             rows.next();) {
            unrank(static_cast<Board>(rows.integer(0)), {rows.integer(1), rows.integer(2)});
        }
        database_.run("DELETE FROM accounts WHERE id = ?", account);
    });
}

RankingPage Store::ranking(Board board, const PageRequest& request) {
    // Showing the player's own row is a use of the token.
    return transact(request.token ? kWrite : kRead, [&] {
        const Leaderboard& order = leaderboard(board);
        // With 25 results, first 20 and count 10, the end is 25: five rows and no more to come. A
        // start beyond the end gives an empty page.
        const int end = std::min(request.first + request.count, order.size());
        RankingPage page{.hasMore = end < order.size()};
        for (int position = request.first; position < end; ++position) page.rows.push_back(rowAt(order, position));

        // An unknown token costs only the player's own row; the page is still returned.
        const auto account = request.token ? useToken(*request.token) : std::nullopt;
        if (const auto own = account ? resultOf(*account, board) : std::nullopt) {
            page.own = rowAt(order, order.positionOf(entryOf(board, *own)));
        }
        return page;
    });
}

void Store::upgradeFrom1() {
    database_.runScript(kUpgradeFrom1);
    // The script leaves `used` at 0, and the constructor's clean-up would then delete these tokens
    // as long expired.
    database_.run("UPDATE tokens SET used = ?", clock_());
    // Collected first, so that the updates do not change the table while the query is still
    // walking it.
    std::vector<std::pair<AccountId, std::string>> names;
    for (auto rows = database_.query("SELECT id, name FROM accounts"); rows.next();) {
        names.emplace_back(rows.integer(0), rows.text(1));
    }
    for (const auto& [account, name] : names) {
        database_.run("UPDATE accounts SET name_key = ? WHERE id = ?", nameKey(name), account);
    }
}

// The index on `name_key` is not a unique one, so only this check keeps new names apart by key. It
// has to run in the same write transaction as the insert.
bool Store::isTakenInside(const std::string& name) {
    return database_.query("SELECT 1 FROM accounts WHERE name = ? OR name_key = ?", name, nameKey(name)).next();
}

std::optional<Store::AccountId> Store::insertAccount(const Player& player, const std::string& passwordHash) {
    if (isTakenInside(player.name)) return std::nullopt;
    database_.run("INSERT INTO accounts (name, password_hash, head, name_key) VALUES (?, ?, ?, ?)", player.name,
                  passwordHash, player.head, nameKey(player.name));
    // Read before the results are inserted, since those inserts bring ids of their own.
    const AccountId account = database_.lastInsertedId();
    insertResult(account, kScoreBoard, player.score);
    insertResult(account, kStageBoard, player.stage);
    return account;
}

void Store::insertToken(AccountId account, const std::string& token) {
    const std::time_t now = clock_();
    database_.run("INSERT INTO tokens (hash, account, used) VALUES (?, ?, ?)", hashToken(token), account, now);
    // Goes by id, not by use: an eleventh token pushes out the one with the lowest id, even if
    // that was used a moment ago.
    database_.run(R"(DELETE FROM tokens WHERE account = ?1 AND (used < ?2 OR id NOT IN
                      (SELECT id FROM tokens WHERE account = ?1 ORDER BY id DESC LIMIT ?3)))",
                  account, now - kTokenLifeSeconds, kTokensPerAccount);
}

// Needs a write transaction because it may update `used`. At time 10,000,000 the limit is
// 2,224,000: a token last used then still works, one used a second earlier does not.
std::optional<Store::AccountId> Store::useToken(const std::string& token) {
    const std::time_t now = clock_();
    auto rows = database_.query("SELECT id, account, used FROM tokens WHERE hash = ?", hashToken(token));
    if (!rows.next() || rows.integer(2) < now - kTokenLifeSeconds) return std::nullopt;
    // Several calls within one second write only once, and a clock set back does not make the
    // token older.
    if (rows.integer(2) < now) database_.run("UPDATE tokens SET used = ? WHERE id = ?", now, rows.integer(0));
    return rows.integer(1);
}

std::optional<Store::Result> Store::resultOf(AccountId account, Board board) {
    auto rows = database_.query("SELECT id, value FROM results WHERE account = ? AND board = ?", account, board);
    return rows.next() ? std::optional(Result{rows.integer(0), rows.integer(1)}) : std::nullopt;
}

int Store::valueOf(AccountId account, Board board) {
    return static_cast<int>(resultOf(account, board).value_or(Result{}).value);
}

// Replaces the account's row on this board, if there is one, under a new id. A loaded leaderboard
// only gains the new entry, so the caller has to unrank the old one first, as raiseResult() does.
void Store::insertResult(AccountId account, Board board, int value) {
    database_.run("INSERT OR REPLACE INTO results (account, board, value) VALUES (?, ?, ?)", account, board, value);
    if (const auto loaded = leaderboards_.find(board); loaded != leaderboards_.end()) {
        loaded->second.insert(entryOf(board, {database_.lastInsertedId(), value}));
    }
}

void Store::raiseResult(AccountId account, Board board, int value) {
    if (const auto old = resultOf(account, board)) {
        // An equal value keeps the old row, and with it the earlier place among ties.
        if (value <= old->value) return;
        unrank(board, *old);
    }
    insertResult(account, board, value);
}

// The entry is rebuilt from id and value, so the result must be the one stored, not the new one. A
// board that is not loaded needs nothing.
void Store::unrank(Board board, Result result) {
    if (const auto loaded = leaderboards_.find(board); loaded != leaderboards_.end()) {
        loaded->second.erase(entryOf(board, result));
    }
}

// Reads a board from the table on first use. The reference holds until the board is dropped from
// the map, so it must not outlive the transaction.
const Leaderboard& Store::leaderboard(Board board) {
    if (const auto loaded = leaderboards_.find(board); loaded != leaderboards_.end()) return loaded->second;
    // With both lasting boards and days 100 to 129 loaded, the map has its 32, and a request for
    // day 130 drops day 100. The lasting boards have negative keys and are passed over.
    if (leaderboards_.size() >= kMostLeaderboards) leaderboards_.erase(leaderboards_.lower_bound(0));  // Oldest day.

    std::vector<Leaderboard::Entry> entries;
    for (auto rows = database_.query("SELECT id, value FROM results WHERE board = ?", board); rows.next();) {
        entries.push_back(entryOf(board, {rows.integer(0), rows.integer(1)}));
    }
    return leaderboards_.emplace(board, std::move(entries)).first->second;
}

// Name and head are read afresh each time, which is why setHead() can leave the leaderboards
// alone.
RankingRow Store::rowAt(const Leaderboard& order, int position) {
    auto rows = database_.query(
        "SELECT name, head, value FROM results JOIN accounts ON accounts.id = account WHERE results.id = ?",
        order.resultAt(position));
    // Means that leaderboard and table disagree; the exception makes transact() drop the loaded
    // leaderboards.
    if (!rows.next()) throw std::runtime_error("a ranked result has no account");
    return {position, rows.text(0), static_cast<int>(rows.integer(1)), static_cast<int>(rows.integer(2))};
}

// Negating lets one ascending order serve both kinds: a score of 700 becomes -700 and comes before
// -500. The id settles ties in favour of the earlier result.
Leaderboard::Entry Store::entryOf(Board board, Result result) {
    // The shortest time is best, but the highest score or stage.
    return {isDaily(board) ? result.value : -result.value, result.id};
}

}  // namespace pixtarn::server

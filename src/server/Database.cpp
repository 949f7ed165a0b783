/*
 * Runs SQL through statements that are prepared once and kept under their text. `query` gets a
 * statement from `prepare`, binds the values and returns `Rows`; destroying the `Rows` resets the
 * statement for its next run. Failures to open, prepare, bind or step go through `require`, which
 * throws SQLite's message.
 */
#include "server/Database.h"

#include <filesystem>
#include <stdexcept>

#include <sqlite3.h>

namespace pixtarn::server {
namespace {

constexpr int kBusyTimeoutMs = 2000;

void require(int result, sqlite3* connection) {
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection));
}

}  // namespace

// Resets instead of finalizing, because `statements_` owns the statement.
Database::Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

bool Database::Rows::next() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) require(result, sqlite3_db_handle(statement_.get()));
    return result == SQLITE_ROW;
}

std::int64_t Database::Rows::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Database::Rows::text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_.get(), column);
    // The length is asked for after the text, since fetching the text may convert the value. A
    // NULL column gives an empty string.
    return {text, text + sqlite3_column_bytes(statement_.get(), column)};
}

void Database::Rows::bind(int index, std::int64_t value) {
    require(sqlite3_bind_int64(statement_.get(), index, value), sqlite3_db_handle(statement_.get()));
}

void Database::Rows::bind(int index, std::string_view value) {
    // `SQLITE_TRANSIENT` makes SQLite copy the text, so the caller's value may end before the rows
    // do.
    require(sqlite3_bind_text64(statement_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
            sqlite3_db_handle(statement_.get()));
}

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
    namespace fs = std::filesystem;
    // Must come before the opening, which creates the file.
    const bool isNew = !fs::exists(path);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // Owned before the check, because even a failed opening usually leaves a connection to close.
    connection_.reset(connection);
    require(result, connection);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);

    std::error_code unsupported;  // Not every file system has permissions.
    if (isNew) fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, unsupported);
}

void Database::runScript(const char* sql) {
    require(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr), connection_.get());
}

std::int64_t Database::scalar(const char* sql) {
    Rows rows = query(sql);
    return rows.next() ? rows.integer(0) : 0;
}

std::int64_t Database::lastInsertedId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

void Database::rollBack() noexcept {
    // The result is ignored: without an open transaction SQLite merely reports an error.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* Database::prepare(const char* sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    require(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr), connection_.get());
    // The key is a view of `sql`, not a copy, so the text must outlive this object. `statements_`
    // is declared after `connection_` and thus destroyed first, as `sqlite3_close` refuses while
    // statements remain.
    statements_.emplace(sql, Statement(statement, sqlite3_finalize));
    return statement;
}

}  // namespace pixtarn::server

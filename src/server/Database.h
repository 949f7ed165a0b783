#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace pixtarn::server {

/// One SQLite connection, for one thread at a time. Every failure throws `std::runtime_error`, whose text never holds
/// a bound value.
class Database {
public:
    /// A statement being run. It must end before the same SQL is run again.
    class Rows {
    public:
        /// Moves to the next row; false when there is none.
        bool next();
        [[nodiscard]] std::int64_t integer(int column) const;
        [[nodiscard]] std::string text(int column) const;

    private:
        friend class Database;
        explicit Rows(sqlite3_stmt* statement);
        void bind(int index, std::int64_t value);
        void bind(int index, std::string_view value);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    };

    /// Creates a missing file, readable by its owner only.
    explicit Database(const std::string& path);

    /// `sql` is a literal, prepared once; the values are bound to its parameters in order.
    template <typename... Values>
    [[nodiscard]] Rows query(const char* sql, const Values&... values) {
        Rows rows(prepare(sql));
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
    }

    template <typename... Values>
    void run(const char* sql, const Values&... values) {
        query(sql, values...).next();
    }

    /// Runs several statements without parameters.
    void runScript(const char* sql);
    /// The number that a statement without parameters gives.
    [[nodiscard]] std::int64_t scalar(const char* sql);
    [[nodiscard]] std::int64_t lastInsertedId() const;
    /// Undoes the open transaction, if there is one.
    void rollBack() noexcept;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* prepare(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unordered_map<std::string_view, Statement> statements_;
};

}  // namespace pixtarn::server

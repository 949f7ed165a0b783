#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace pixtarn::server {

/// The order of one ranking, in memory. SQL can find a rank only by counting every row above it; this finds it by
/// bisection.
class Leaderboard {
public:
    /// The lower `key` ranks first; among equals, the lower and so earlier `resultId`.
    struct Entry {
        std::int64_t key;
        std::int64_t resultId;

        bool operator<(const Entry& other) const {
            return std::pair(key, resultId) < std::pair(other.key, other.resultId);
        }
    };

    explicit Leaderboard(std::vector<Entry> entries) : entries_(std::move(entries)) {
        std::sort(entries_.begin(), entries_.end());
    }

    [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] std::int64_t resultAt(int position) const { return entries_[position].resultId; }

    /// How many entries rank before this one.
    [[nodiscard]] int positionOf(Entry entry) const {
        return static_cast<int>(std::lower_bound(entries_.begin(), entries_.end(), entry) - entries_.begin());
    }

    void insert(Entry entry) { entries_.insert(entries_.begin() + positionOf(entry), entry); }

    void erase(Entry entry) {
        const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), entry);
        entries_.erase(first, last);
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace pixtarn::server

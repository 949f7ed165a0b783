#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/Account.h"

namespace pixtarn {

/// A row of the stage or score ranking.
struct RankingItem {
    [[nodiscard]] static RankingItem createItem() { return {}; }

    int head = kNoHead;
    std::string rank;
    std::string name;
    bool own = false;
    int value = 0;  ///< The stage or the score.
};

/// A row of a day's ranking.
struct DailyRankingItem {
    [[nodiscard]] static DailyRankingItem createItem() { return {}; }

    std::string rank;
    std::string name;
    std::string time;
};

/// A row of two texts, which no ranking has at present.
struct TotalRankingItem {
    [[nodiscard]] static TotalRankingItem createItem() { return {}; }

    std::string name;
    std::string value;
};

/// One answer of a ranking.
template <typename Item>
struct RankingPage {
    std::optional<Item> ownRow;
    std::vector<Item> rows;
    /// The service sent rows, readable or not, so the next request is for the page after this one.
    bool isUsedUp = false;
    /// Nothing when the answer does not say.
    std::optional<int> hasMore;
};

}  // namespace pixtarn

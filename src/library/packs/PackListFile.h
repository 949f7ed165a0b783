#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "library/packs/MorePuzzleListItem.h"

namespace pixtarn {

using PackList = std::vector<MorePuzzleListItem>;

/// Nothing unless the text is a property list whose "data" is an array of dictionaries.
[[nodiscard]] std::optional<PackList> parsePackList(std::string_view text);

/// The device's copy of one kind's pack list, and the time when it was fetched. Times are Unix seconds.
class PackListFile {
public:
    explicit PackListFile(PuzzleType kind);

    /// Nothing when there is no copy, or a damaged one.
    [[nodiscard]] std::optional<PackList> read() const;
    /// Whether it is known to be more than three days old.
    [[nodiscard]] bool isStale(int now) const;
    /// Keeps the service's answer as it is. False, with the copy and its time untouched, when that is no pack list.
    [[nodiscard]] bool replace(std::string_view answer, int now) const;

private:
    std::string path_;
    std::string_view fetchTimeKey_;
};

}  // namespace pixtarn

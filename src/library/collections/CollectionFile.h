#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pixtarn {

/// The puzzles of one file: a difficulty collection, a pack's collection, or a part of the stages.
struct CollectionFile {
    /// Without entries when the file is missing or damaged.
    [[nodiscard]] static CollectionFile read(const std::string& path);

    /// Each is a name, ";" and a puzzle record. What is no text in the file keeps its place here, and has no record.
    std::vector<std::string> entries;
    /// The GameLevelType of all of them.
    int level = 0;
};

/// What follows an entry's name; empty when there is no ";".
[[nodiscard]] std::string_view recordOf(std::string_view entry);
/// Columns by rows, as "15 x 10"; nothing when the entry is too short to tell.
[[nodiscard]] std::optional<std::string> sizeTextOf(std::string_view entry);

}  // namespace pixtarn

#pragma once

#include <optional>
#include <string_view>

#include "platform/io/Value.h"
#include "solver/Config.h"

/// Readers of the solver's input. They give no value for a malformed one, but leave it to the solve to find out
/// whether the clues fit their lines.
namespace pixtarn::solver {

/// Reads three arrays of texts: "o", the palette as #rrggbb; "r" and "c", the clues of the rows and of the columns as
/// pairs of run length and palette index, such as "3 0 1 2".
[[nodiscard]] std::optional<Config> readPuzzleConfigFromDictionary(const ValueMap& dictionary);

/// Reads "name;rows;cols;row clues;column clues" and ignores what follows. The grids stay empty.
[[nodiscard]] std::optional<Config> readBlackPuzzleConfigFromString(std::string_view text);

/// Reads "name;rows;cols;palette;row clues;column clues" and ignores what follows. A missing line has no groups.
[[nodiscard]] std::optional<Config> readColorPuzzleConfigFromString(std::string_view text);

}  // namespace pixtarn::solver

#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace pixtarn {

struct NumberRange {
    int first;
    int last;

    bool operator==(const NumberRange&) const = default;
};

/// Reads a list such as "3, 15-27". Nothing unless every entry is a number, or two with the smaller one first around a
/// dash. Blanks may stand next to a dash or a comma, nowhere else.
[[nodiscard]] std::optional<std::vector<NumberRange>> parseNumberRanges(std::string_view text);

}  // namespace pixtarn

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

/// Reads a list such as "3, 15-27". Nothing unless every entry is a number, or two with the smaller one first.
[[nodiscard]] std::optional<std::vector<NumberRange>> parseNumberRanges(std::string_view text);

}  // namespace pixtarn

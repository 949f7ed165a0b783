/*
 * Splits a text at its commas and reads each entry as a number or a pair. One bad entry refuses
 * the whole text. Ranges come back in the order typed, neither sorted nor merged, so "5,3,3" gives
 * three.
 */
#include "ui/NumberRanges.h"

#include <charconv>

#include "services/Utility.h"

namespace pixtarn {

namespace {

/// Digits only.
std::optional<int> parseNumber(std::string_view digits) {
    // `std::from_chars` would accept a leading minus sign, so anything but digits is refused
    // beforehand.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const char* end = digits.data() + digits.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // A number too large for `int` ends here: 2147483647 passes, 2147483648 does not.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

/// A number, or two around a dash with the smaller one first. Only the dash may have blanks beside it.
std::optional<NumberRange> parseRange(std::string_view text) {
    const auto dash = text.find('-');
    // With a second dash, as in "1-2-3", the whole text goes to `parseNumber`, which refuses it. A
    // single number such as "3" becomes {3, 3}, and "5-5" is allowed.
    const bool isPair = dash != std::string_view::npos && text.find('-', dash + 1) == std::string_view::npos;
    const auto first = parseNumber(isPair ? Utility::trim(text.substr(0, dash), " ") : text);
    const auto last = isPair ? parseNumber(Utility::trim(text.substr(dash + 1), " ")) : first;
    if (!first || !last || *last < *first) return std::nullopt;
    return NumberRange{*first, *last};
}

}  // namespace

std::optional<std::vector<NumberRange>> parseNumberRanges(std::string_view text) {
    std::vector<NumberRange> ranges;
    for (bool isFirst = true;; isFirst = false) {
        const auto comma = text.find(',');
        std::string_view entry = text.substr(0, comma);
        // Blanks may also stand next to a comma.
        if (!isFirst) entry.remove_prefix(std::min(entry.find_first_not_of(' '), entry.size()));
        // In an entry of blanks alone nothing is found, and `npos` + 1 wraps to 0, so all of it is
        // removed. The last entry is not cut here: "3 " is refused, while "3 ,4" is read.
        if (comma != std::string_view::npos) entry.remove_suffix(entry.size() - (entry.find_last_not_of(' ') + 1));
        const auto range = parseRange(entry);
        if (!range) return std::nullopt;
        ranges.push_back(*range);
        // After a final comma the loop runs once more with an empty entry, so "3," is refused.
        if (comma == std::string_view::npos) return ranges;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace pixtarn

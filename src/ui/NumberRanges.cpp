#include "ui/NumberRanges.h"

#include <charconv>

#include "services/Utility.h"

namespace pixtarn {

namespace {

std::optional<int> parseNumber(std::string_view text) {
    const std::string_view digits = Utility::trim(text, " ");
    if (digits.empty() || digits.front() == '-') return std::nullopt;
    const char* end = digits.data() + digits.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

std::optional<NumberRange> parseRange(std::string_view text) {
    const auto dash = text.find('-');
    const auto first = parseNumber(text.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : parseNumber(text.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    return NumberRange{*first, *last};
}

}  // namespace

std::optional<std::vector<NumberRange>> parseNumberRanges(std::string_view text) {
    std::vector<NumberRange> ranges;
    while (true) {
        const auto comma = text.find(',');
        const auto range = parseRange(text.substr(0, comma));
        if (!range) return std::nullopt;
        ranges.push_back(*range);
        if (comma == std::string_view::npos) return ranges;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace pixtarn

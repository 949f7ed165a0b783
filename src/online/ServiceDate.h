#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace pixtarn {

class Json;

// The days of the daily challenge are the web service's, written as eight digits: "20240229".

[[nodiscard]] bool isRealDate(std::string_view date);
/// Today's date from the answer of the service's clock; nothing unless it is a real one.
[[nodiscard]] std::optional<std::string> readServiceDate(const Json& answer);

[[nodiscard]] std::string dayBefore(std::string_view date);
/// "2024/02/29"
[[nodiscard]] std::string slashedDate(std::string_view date);

struct YearMonth {
    /// Of a real date.
    [[nodiscard]] static YearMonth of(std::string_view date);

    [[nodiscard]] YearMonth plusMonths(int count) const;
    [[nodiscard]] int dayCount() const;
    [[nodiscard]] std::string dateOf(int day) const;
    // NOLINTNEXTLINE(modernize-use-nullptr): it trips over the 0 that the compiler compares with
    auto operator<=>(const YearMonth&) const = default;

    int year = 0;
    int month = 0;  ///< 1 to 12.
};

}  // namespace pixtarn

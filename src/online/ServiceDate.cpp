/*
 * Checks, splits and formats the service's eight-digit dates, and does month arithmetic on them.
 * Text from the service passes through isRealDate() first; the other functions count on that and
 * do not check the calendar again.
 */
#include "online/ServiceDate.h"

#include <fmt/core.h>

#include "services/Json.h"
#include "services/Utility.h"

namespace pixtarn {

namespace {

constexpr std::size_t kDateLength = 8;
constexpr int kSecondsPerDay = 86400;
constexpr int kMonthsPerYear = 12;
constexpr int kFirstClockYear = 1970;

}  // namespace

bool isRealDate(std::string_view date) {
    if (date.size() != kDateLength || date.find_first_not_of("0123456789") != std::string_view::npos) return false;
    // The length and digit test above has to come first, since the cuts at fixed positions rely on
    // it. "20230229" gets this far and fails on the day, as that February has 28.
    const YearMonth month = YearMonth::of(date);
    const int day = Utility::leadingDigits(date.substr(6));
    return month.year >= kFirstClockYear && month.month >= 1 && month.month <= kMonthsPerYear && day >= 1 &&
           day <= month.dayCount();
}

std::optional<std::string> readServiceDate(const Json& answer) {
    auto date = answer["data"].string();
    return date && isRealDate(*date) ? date : std::nullopt;
}

std::string dayBefore(std::string_view date) {
    // Its noon, which no change of the clocks moves into another day.
    return Utility::getDateFromInterval(Utility::intervalFromDateString(date) - kSecondsPerDay / 2);
}

std::string slashedDate(std::string_view date) {
    if (date.size() != kDateLength) return std::string(date);
    return fmt::format("{}/{}/{}", date.substr(0, 4), date.substr(4, 2), date.substr(6));
}

YearMonth YearMonth::of(std::string_view date) {
    return {Utility::leadingDigits(date.substr(0, 4)), Utility::leadingDigits(date.substr(4, 2))};
}

// Counts in months from year 0, so that a year's end needs no special case: 2024-01 minus 1 gives
// 24287, which is year 2023, remainder 11, month 12.
YearMonth YearMonth::plusMonths(int count) const {
    const int months = year * kMonthsPerYear + month - 1 + count;
    return {months / kMonthsPerYear, months % kMonthsPerYear + 1};
}

int YearMonth::dayCount() const {
    return Utility::getMonthDay(year, month);
}

std::string YearMonth::dateOf(int day) const {
    return fmt::format("{:02}{:02}{:02}", year, month, day);
}

}  // namespace pixtarn

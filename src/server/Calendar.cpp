/*
 * Turns a Unix time into an eight-digit date in the local time zone, and such a date into a day
 * number by calendar arithmetic alone.
 */
#include "server/Calendar.h"

#include <chrono>

#include <fmt/core.h>

#include "server/Wire.h"

namespace pixtarn::server {

std::string localDate(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{:04}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::optional<int> challengeDay(std::string_view date) {
    using namespace std::chrono;
    constexpr sys_days kFirstChallenge = 2020y / June / 1;

    const auto digits = parseInteger(date, {20200601, 99991231});
    if (date.size() != 8 || !digits) return std::nullopt;
    // 20200703 splits into 2020, 7 and 3 and gives day 32; 20200631 is within the range but fails
    // `ok`.
    const year_month_day parsed = year(*digits / 10000) / (*digits / 100 % 100) / (*digits % 100);
    if (!parsed.ok()) return std::nullopt;
    return static_cast<int>((sys_days(parsed) - kFirstChallenge).count());
}

}  // namespace pixtarn::server

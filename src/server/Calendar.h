#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace pixtarn::server {

/// The local date of a Unix time as eight digits: year, month, day.
[[nodiscard]] std::string localDate(std::time_t time);

/// Counts the days from the first daily challenge, 2020-06-01, to an eight-digit date. Nothing for an earlier date
/// or a text that is no date.
[[nodiscard]] std::optional<int> challengeDay(std::string_view date);

}  // namespace pixtarn::server

#include <ctime>
#include <optional>

#include <fmt/core.h>
#include <sys/stat.h>

#include "services/Utility.h"

namespace pixtarn {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kFirstYear = 1900;

/// These take year, month, day, hour and minute.
constexpr std::string_view kEightDigits = "{:02}{:02}{:02}";
constexpr std::string_view kDashedDate = "{:02}-{:02}-{:02}";
constexpr std::string_view kDashedDateTime = "{:02}-{:02}-{:02} {:02}:{:02}";
constexpr std::string_view kSlashedDateTime = "{:02}/{:02}/{:02} {:02}:{:02}";

std::string formatLocalTime(std::string_view format, std::time_t seconds) {
    tzset();  // The zone may have changed while the game was running.
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    return fmt::format(fmt::runtime(format), int64_t{local.tm_year} + kFirstYear, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min);
}

struct Date {
    int year;
    int month;
    int day;
};

std::optional<Date> readDate(std::string_view text) {
    if (text.size() < 8) return std::nullopt;
    return Date{Utility::leadingDigits(text.substr(0, 4)), Utility::leadingDigits(text.substr(4, 2)),
                Utility::leadingDigits(text.substr(6, 2))};
}

std::optional<std::time_t> statusChangeTime(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return status.st_ctime;
}

/// At least two digits, behind the sign if there is one.
std::string twoDigits(int number) {
    return fmt::format("{:0{}}", number, number < 0 ? 3 : 2);
}

}  // namespace

std::string Utility::getNowInterval() {
    return std::to_string(std::time(nullptr));
}

int Utility::getNowIntervalInt() {
    return static_cast<int>(std::time(nullptr));
}

std::string Utility::getDateFromInterval(int64_t seconds) {
    return formatLocalTime(kEightDigits, seconds);
}

int64_t Utility::intervalFromDateString(std::string_view date) {
    const auto parts = readDate(date);
    if (!parts) return 0;
    std::tm midnight{.tm_mday = parts->day, .tm_mon = parts->month - 1, .tm_year = parts->year - kFirstYear};
    return std::mktime(&midnight);
}

int Utility::weekDayForDate(std::string_view date) {
    const auto parts = readDate(date);
    if (!parts) return 0;
    auto [y, m, d] = *parts;
    // Zeller's congruence counts January and February to the year before.
    if (m == 1 || m == 2) {
        m += 12;
        y -= 1;
    }
    return (y + 2 * m + y / 4 - y / 100 + y / 400 + (3 * m + 3) / 5 + d) % 7 + 1;
}

int Utility::getMonthDay(int year, int month) {
    if (month == 2) return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

std::string Utility::getTimeByInerval(int seconds) {
    const int hours = seconds / kSecondsPerHour;
    const std::string rest = twoDigits(seconds % kSecondsPerHour / 60) + ":" + twoDigits(seconds % 60);
    return hours == 0 ? rest : twoDigits(hours) + ":" + rest;
}

std::string Utility::getNow() {
    return formatLocalTime(kDashedDateTime, std::time(nullptr));
}

std::string Utility::getDate() {
    return formatLocalTime(kDashedDate, std::time(nullptr));
}

std::string Utility::getDateTimeFromInterval(int64_t seconds) {
    return formatLocalTime(kSlashedDateTime, seconds);
}

std::string Utility::getFileCreateTime(const std::string& path) {
    const auto time = statusChangeTime(path);
    return time ? formatLocalTime(kDashedDateTime, *time) : std::string();
}

std::string Utility::getFileCreateTimeInterval(const std::string& path) {
    const auto time = statusChangeTime(path);
    return time ? std::to_string(*time) : std::string();
}

}  // namespace pixtarn

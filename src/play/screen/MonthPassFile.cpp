/*
 * Keeps a month's wins as one property list per month, holding an array of day marks. Reading
 * repairs the file, so marking a day works on a list as long as the month, then writes the whole
 * list back.
 */
#include "play/screen/MonthPassFile.h"

#include <fmt/core.h>

#include "platform/io/PropertyList.h"
#include "services/KbFileUtil.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

constexpr const char* kDaysKey = "data";
constexpr std::size_t kDateLength = 8;
constexpr int kMonths = 12;

std::string pathOf(int year, int month) {
    return fmt::format("{}{:02}{:02}.txt", KbFileUtil::getOldDailyPuzzlePassDirectory(), year, month);
}

}  // namespace

MonthPassFile::Days MonthPassFile::read(int year, int month) {
    const ValueMap file = plist::readDictionary(pathOf(year, month)).value_or(ValueMap{});
    Days days;
    for (const Value& day : valueForKey(file, kDaysKey).asArray()) days.push_back(day.asString());

    // A file that could not be read leaves an empty list, which fails this test too. For a 30-day
    // month, 29 or 31 entries are also reset to 30 zeros.
    if (const int length = Utility::getMonthDay(year, month); std::ssize(days) != length) {
        days.assign(length, "0");
        write(year, month, days);
    }
    return days;
}

bool MonthPassFile::write(int year, int month, const Days& days) {
    return plist::writeDictionary({{kDaysKey, ValueArray(days.begin(), days.end())}}, pathOf(year, month));
}

void MonthPassFile::markWon(std::string_view date) {
    if (date.size() != kDateLength) return;
    const int year = leadingInt(date.substr(0, 4));
    const int month = leadingInt(date.substr(4, 2));
    const int day = leadingInt(date.substr(6, 2));
    if (month < 1 || month > kMonths) return;

    Days days = read(year, month);
    if (day < 1 || day > std::ssize(days)) return;
    // Assigning a character makes the whole string "1". Day 5 is entry 4.
    days[day - 1] = '1';
    write(year, month, days);
}

}  // namespace pixtarn

/*
 * Checks the helpers for dates, durations, paths, strings, hexadecimal numbers and lists, each
 * with ordinary input and with input at its limits. The date tests run in a fixed time zone so
 * that their results don't depend on the machine. The other tests share no state.
 */
#include <cstdlib>
#include <limits>

#include <gmock/gmock.h>

#include "services/Utility.h"

namespace pixtarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CentralEuropeanTime : public testing::Test {
protected:
    // The rule is spelled out, so no zone database is needed: one hour ahead of UTC, two in
    // summer, from the last Sunday in March to the last Sunday in October.
    CentralEuropeanTime() { setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); }
    ~CentralEuropeanTime() override { unsetenv("TZ"); }
};

TEST_F(CentralEuropeanTime, DatesAreLocal) {
    // Midnight in this zone, one hour before midnight UTC.
    constexpr int64_t kNewYear2024 = 1704063600;
    EXPECT_EQ(Utility::intervalFromDateString("20240101"), kNewYear2024);
    // A day past the end of the month rolls over: 32 December is 1 January.
    EXPECT_EQ(Utility::intervalFromDateString("20231232"), kNewYear2024);
    EXPECT_EQ(Utility::getDateFromInterval(kNewYear2024), "20240101");
    EXPECT_EQ(Utility::getDateFromInterval(kNewYear2024 - 1), "20231231");
    EXPECT_EQ(Utility::getDateTimeFromInterval(kNewYear2024 + 3900), "2024/01/01 01:05");

    // Seven digits are no date and give 0. An interval whose year can't be represented gives an
    // empty text.
    EXPECT_EQ(Utility::intervalFromDateString("2024011"), 0);
    EXPECT_EQ(Utility::getDateFromInterval(std::numeric_limits<int64_t>::max()), "");
}

TEST_F(CentralEuropeanTime, ADayLessIsTheDayBeforeAcrossClockChangesAndBeyond2038) {
    // 31 March 2024 has only 23 hours here. Counted from local midnight on 1 April, 86400 seconds
    // back would be 23:00 on 30 March, so the interval of a summer date must lie at least an hour
    // after its midnight.
    const std::pair<const char*, const char*> cases[] = {{"20240401", "20240331"},
                                                         {"20240331", "20240330"},
                                                         {"20241028", "20241027"},
                                                         {"20240301", "20240229"},
                                                         {"20500101", "20491231"}};
    for (const auto& [date, before] : cases) {
        EXPECT_EQ(Utility::getDateFromInterval(Utility::intervalFromDateString(date) - 86400), before);
    }
}

TEST(Utility, KnowsTheCalendar) {
    // Monday is 1 and Sunday is 7; 0 means that the text is no date.
    const std::pair<const char*, int> weekDays[] = {
        {"20240101", 1}, {"20240229", 4}, {"20000301", 3}, {"20231231", 7}, {"2024", 0}};
    for (const auto& [date, day] : weekDays) EXPECT_EQ(Utility::weekDayForDate(date), day) << date;

    // 1900 is no leap year, being divisible by 100 but not by 400, while 2000 is one. The
    // impossible month 13 gets 31 days.
    const std::tuple<int, int, int> months[] = {{1900, 2, 28}, {2000, 2, 29},  {2024, 2, 29},
                                                {2023, 2, 28}, {2023, 11, 30}, {2023, 13, 31}};
    for (const auto& [year, month, days] : months) EXPECT_EQ(Utility::getMonthDay(year, month), days) << year;
}

TEST(Utility, FormatsDurations) {
    // Hours appear from 3600 seconds on and may exceed two digits: 360065 is 100 hours and 65
    // seconds. In a negative duration both parts carry the sign.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {360065, "100:01:05"}, {-65, "-01:-05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utility::getTimeByInerval(seconds), text);
}

TEST(Utility, TakesPathsApart) {
    EXPECT_EQ(Utility::lastPathComponent("/a/b/"), "b");
    EXPECT_EQ(Utility::lastPathComponent("name"), "name");
    EXPECT_EQ(Utility::lastPathComponent(""), "");
    EXPECT_EQ(Utility::deleteLastComponent("/a/b"), "/a");
    EXPECT_EQ(Utility::deletePathExtension("a.b.txt"), "a.b");
    EXPECT_EQ(Utility::deletePathExtension("name"), "name");
    EXPECT_EQ(Utility::extractExtension("a.b.txt"), "txt");
    EXPECT_EQ(Utility::extractExtension("name"), "");
}

TEST(Utility, ReplacesSplitsAndTrims) {
    // The inserted text is not searched again, which would never end here. Three letters become
    // six.
    EXPECT_EQ(Utility::stringByReplacingOccurrencesOfString("aaab", "a", "aa"), "aaaaaab");
    EXPECT_EQ(Utility::stringByReplacingOccurrencesOfString("abc", "", "x"), "abc");
    // Either character separates, and empty pieces are dropped, so "\r\n" doesn't produce one.
    EXPECT_THAT(Utility::split("\na\r\nb c\r", "\r\n"), ElementsAre("a", "b c"));
    EXPECT_THAT(Utility::split("", ";"), IsEmpty());
    EXPECT_THAT(Utility::split("a", ""), IsEmpty());
    // Only spaces are trimmed; the tab stays and protects nothing but itself.
    EXPECT_EQ(glTrim("  \ta b "), "\ta b");
    EXPECT_EQ(glTrim("   "), "");
}

TEST(Utility, ReadsHexadecimal) {
    EXPECT_EQ(Utility::hexColorToRgbColor("#FF8000"), (Color{255, 128, 0, 255}));
    EXPECT_EQ(Utility::hexColorToRgbColor("xaz-b??"), (Color{10, 11, 0, 255}));
    EXPECT_EQ(Utility::hexColorToRgbColor("FF8000"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(Utility::hexToInt("0x7fff FFFF"), std::numeric_limits<int>::max());
    // Too many digits give 0 instead of an overflowed number.
    EXPECT_EQ(Utility::hexToInt("123456789abcdef012345"), 0);
}

TEST(Utility, EditsLists) {
    std::vector numbers{1, 2, 1};
    // Only the first match is removed, so the second 1 stays.
    EXPECT_TRUE(Utility::eraseIfHas(numbers, 1));
    EXPECT_FALSE(Utility::eraseIfHas(numbers, 3));
    EXPECT_THAT(numbers, ElementsAre(2, 1));

    std::vector<std::string> texts{"B", "é", "a"};
    // False sorts downwards by bytes: "é" starts with a byte above ASCII, and small letters come
    // after capitals.
    Utility::sortVector(texts, false);
    EXPECT_THAT(texts, ElementsAre("é", "a", "B"));
}

}  // namespace
}  // namespace pixtarn

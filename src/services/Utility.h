#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace pixtarn {

/// Small stateless helpers. A date is eight digits, as in "20240229"; a time is Unix seconds; the zone is the local
/// one.
class Utility {
public:
    // Dates and times

    /// The current time, as decimal text and as an int.
    [[nodiscard]] static std::string getNowInterval();
    [[nodiscard]] static int getNowIntervalInt();
    /// Empty for a time beyond the calendar.
    [[nodiscard]] static std::string getDateFromInterval(int64_t seconds);
    /// Midnight of the date by standard time, so that 86400 less is always the day before. 0 for a short date.
    [[nodiscard]] static int64_t intervalFromDateString(std::string_view date);
    /// 1 for Monday to 7 for Sunday. 0 for a short date.
    [[nodiscard]] static int weekDayForDate(std::string_view date);
    /// The number of days of month 1 to 12.
    [[nodiscard]] static int getMonthDay(int year, int month);
    /// A duration as "59:59", or from one hour on as "01:00:00".
    [[nodiscard]] static std::string getTimeByInerval(int seconds);

    /// "2024-02-29 13:05"
    [[nodiscard]] static std::string getNow();
    /// "2024-02-29"
    [[nodiscard]] static std::string getDate();
    /// "2024/02/29 13:05"
    [[nodiscard]] static std::string getDateTimeFromInterval(int64_t seconds);
    /// A file's status-change time, in the form of getNow() and as decimal text. Empty for a missing file.
    [[nodiscard]] static std::string getFileCreateTime(const std::string& path);
    [[nodiscard]] static std::string getFileCreateTimeInterval(const std::string& path);

    // Paths

    /// The last name, of a folder path too.
    [[nodiscard]] static std::string lastPathComponent(std::string_view path);
    /// The text before the last "/", or the whole text.
    [[nodiscard]] static std::string deleteLastComponent(std::string_view path);
    /// The text before the last "." anywhere in the path, or the whole text.
    [[nodiscard]] static std::string deletePathExtension(std::string_view path);
    /// The text after the last ".", or the empty text.
    [[nodiscard]] static std::string extractExtension(std::string_view path);

    // Texts

    /// Replacements are not searched again; an empty pattern changes nothing.
    [[nodiscard]] static std::string stringByReplacingOccurrencesOfString(std::string_view text,
                                                                          std::string_view pattern,
                                                                          std::string_view replacement);
    /// Cuts at any of the separator characters and drops empty pieces. No pieces when there are no separators given.
    [[nodiscard]] static std::vector<std::string> split(std::string_view text, std::string_view separators);
    /// The same without copying: the pieces point into the text.
    [[nodiscard]] static std::vector<std::string_view> splitViews(std::string_view text, std::string_view separators);
    /// The part of the text without any of the characters at either end.
    [[nodiscard]] static std::string_view trim(std::string_view text, std::string_view characters);
    /// A to Z only.
    [[nodiscard]] static std::string toLower(std::string_view text);

    // Numbers and colours

    /// The number made of the decimal digits that the text starts with; 0 when there are none or too many for an int.
    /// For a number that may have a sign, see leadingInt().
    [[nodiscard]] static int leadingDigits(std::string_view text);
    /// The text's hexadecimal digits as one number, other bytes skipped; 0 when it overflows an int.
    [[nodiscard]] static int hexToInt(std::string_view text);
    /// Reads "#FF8000". A text of another length gives (0, 0, 0, 0).
    [[nodiscard]] static Color hexColorToRgbColor(std::string_view text);

    // Lists

    [[nodiscard]] static bool contains(const std::vector<int>& list, int value);
    /// Removes the first occurrence; true when there was one.
    static bool eraseIfHas(std::vector<int>& list, int value);
    /// By byte value, greatest first, whatever the flag.
    static void sortVector(std::vector<std::string>& list, bool flag = true);

    // The cipher with the game's key. Results are whole blocks of 8 bytes; deciphering keeps the zero padding.

    [[nodiscard]] static std::string encrptData(std::string_view data);
    [[nodiscard]] static std::string decryptData(std::string_view data);
};

/// Without spaces at either end. Other white space stays.
[[nodiscard]] std::string glTrim(std::string_view text);

/// The asset path of a picture.
[[nodiscard]] std::string getImagePathWidthName(std::string_view name);

}  // namespace pixtarn

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pixtarn {

/// Which daily challenges of one month the player has won. Months and days count from 1.
class MonthPassFile {
public:
    /// For each day in order, "1" when it is won and "0" when not.
    using Days = std::vector<std::string>;

    /// A file that is missing, unreadable or of the wrong length is replaced by one with no day won.
    [[nodiscard]] static Days read(int year, int month);
    static bool write(int year, int month, const Days& days);

    /// Takes a date of eight digits. One that is not in the calendar changes nothing.
    static void markWon(std::string_view date);
};

}  // namespace pixtarn

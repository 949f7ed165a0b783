#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/ServiceDate.h"
#include "platform/scene/Layer.h"
#include "play/screen/MonthPassFile.h"

namespace pixtarn {

class TextButton;

/// One day of the archive.
struct CalItem {
    std::string date;
    std::int64_t time = 0;  ///< Its local midnight.
    int weekday = 0;        ///< 1 for Monday to 7 for Sunday.
    bool won = false;
    bool playable = false;
};

/// The days of a month in order. `record` is that month's record of wins.
[[nodiscard]] std::vector<CalItem> listDays(YearMonth month, const MonthPassFile::Days& record,
                                            std::string_view lastPlayableDate);

/// A month's days across the screen, a week to a row from Monday to Sunday. One day is selected, at first the first.
class CalendarLayer : public Layer {
public:
    static constexpr float kRowHeight = 140;

    explicit CalendarLayer(std::vector<CalItem> days);
    [[nodiscard]] static Ref<CalendarLayer> create(std::vector<CalItem> days);

    [[nodiscard]] const CalItem& selectedDay() const;
    /// Does nothing for a date of another month, or one that is won already.
    void markWon(std::string_view date);

private:
    void addDay(int index, Point center, float scale);
    void btnClicked(int index);
    void showWinMark(int index);

    std::vector<CalItem> days_;
    std::vector<TextButton*> buttons_;
    Node* marker_;  ///< Its tag is the index of the selected day.
};

}  // namespace pixtarn

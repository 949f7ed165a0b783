/*
 * Builds a month's days from its record of wins and lays them out as a grid of buttons. One index
 * ties the parts together: it is the position in days_ and in buttons_, and the marker's tag holds
 * it for the selected day. Wins are drawn while the grid is built, or later through markWon.
 */
#include "online/CalendarLayer.h"

#include <algorithm>

#include "services/ColorDef.h"
#include "services/Utility.h"
#include "ui/TextButton.h"

namespace pixtarn {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr float kFullWidth = 1440;

}  // namespace

std::vector<CalItem> listDays(YearMonth month, const MonthPassFile::Days& record, std::string_view lastPlayableDate) {
    std::vector<CalItem> days;
    for (int day = 1; day <= month.dayCount(); ++day) {
        const std::string date = month.dateOf(day);
        // A record shorter than the month leaves the remaining days not won. The dates are
        // compared as text, which gives calendar order only while both have the same fixed-width
        // form with the year first.
        days.push_back({
            .date = date,
            .time = Utility::intervalFromDateString(date),
            .weekday = Utility::weekDayForDate(date),
            .won = day <= std::ssize(record) && leadingInt(record[day - 1]) != 0,
            .playable = date <= lastPlayableDate,
        });
    }
    return days;
}

CalendarLayer::CalendarLayer(std::vector<CalItem> days)
    : days_(std::move(days)), marker_(addChild(createSprite("date-back.png"))) {
    const int dayCount = static_cast<int>(days_.size());
    // The list must not be empty. A month of 30 days that starts on a Saturday has 5 blanks before
    // it and needs (5 + 30 + 6) / 7 = 5 rows.
    const int blanksBefore = days_.front().weekday - 1;
    const int weeks = (blanksBefore + dayCount + kDaysPerWeek - 1) / kDaysPerWeek;
    setContentSize({width(), static_cast<float>(weeks) * kRowHeight});

    const float scale = std::min(1.0f, width() / kFullWidth);
    marker_->setScale(scale);
    for (int index = 0; index < dayCount; ++index) {
        const int week = (blanksBefore + index) / kDaysPerWeek;
        // Rows are counted from the top edge down, and each button is centred in its cell.
        addDay(index,
               {(static_cast<float>(days_[index].weekday) - 0.5f) * width() / kDaysPerWeek,
                height() - (static_cast<float>(week) + 0.5f) * kRowHeight},
               scale);
    }
    // Comes after the loop because btnClicked reads the position of an existing button.
    btnClicked(0);
}

Ref<CalendarLayer> CalendarLayer::create(std::vector<CalItem> days) {
    return std::make_shared<CalendarLayer>(std::move(days));
}

void CalendarLayer::addDay(int index, Point center, float scale) {
    const CalItem& day = days_[index];
    const auto color = day.playable ? ColorDef::getOldChallengeTextColor : ColorDef::getSettingItemDescColor;
    auto button = TextButton::createButton({width() / kDaysPerWeek, kRowHeight}, std::to_string(index + 1), color,
                                           color, static_cast<int>(58 * scale), [this, index] { btnClicked(index); });
    // The button must be in buttons_ before showWinMark looks it up.
    buttons_.push_back(addChild(std::move(button), center));
    if (day.playable && day.won) showWinMark(index);
}

const CalItem& CalendarLayer::selectedDay() const {
    return days_[marker_->tag()];
}

void CalendarLayer::btnClicked(int index) {
    marker_->setPosition(buttons_[index]->position());
    marker_->setTag(index);
}

void CalendarLayer::markWon(std::string_view date) {
    const auto day = std::find_if(days_.begin(), days_.end(), [&](const CalItem& item) { return item.date == date; });
    if (day == days_.end() || day->won) return;
    day->won = true;
    showWinMark(static_cast<int>(day - days_.begin()));
}

void CalendarLayer::showWinMark(int index) {
    // The picture takes the place of the number. The button stays, as btnClicked still needs its
    // position.
    buttons_[index]->setText({});
    addChild(createSprite("old-fight-win.png"), buttons_[index]->position());
}

}  // namespace pixtarn

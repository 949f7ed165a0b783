#pragma once

#include <string>

#include "online/CalendarLayer.h"
#include "online/OnlinePage.h"

namespace pixtarn {

class FetchStatusLayer;
class Label;

/// The archive of past daily challenges: a calendar from June 2020 to the web service's yesterday, with the won days
/// marked. A day gives points the first time it is won.
class OldChallengeScene : public OnlinePage {
public:
    OldChallengeScene();
    [[nodiscard]] static Ref<Scene> createScene();

    /// A month's record of wins.
    [[nodiscard]] static MonthPassFile::Days readFightRecord(int year, int month);
    static bool writeFightRecord(int year, int month, const MonthPassFile::Days& record);

    /// Always false: a won day may be played again.
    [[nodiscard]] static bool isAlreadyFight(int /*day*/) { return false; }
    /// Opens the ranking of the selected day.
    void rankFun();

    void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                const Value& userData) override;

private:
    void takeDate(int status, const std::string& data);
    void takePuzzle(int status, const std::string& data);
    void startLayoutScene();
    void addControls();

    void leftButtonClicked() { turnMonth(-1); }
    void rightButtonClicked() { turnMonth(1); }
    void turnMonth(int step);
    void playFun();
    void recordWin(const std::string& date);

    HeaderLayer* header_;
    FetchStatusLayer* status_;
    Label* monthTitle_ = nullptr;
    Node* playButton_ = nullptr;
    CalendarLayer* calendar_ = nullptr;
    std::string yesterday_;
    YearMonth shownMonth_;
    CalItem requestedDay_;  ///< The player may select another while its puzzle loads.
};

}  // namespace pixtarn

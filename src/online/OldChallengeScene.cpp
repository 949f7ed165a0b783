/*
 * Asks the service's clock for the date once the slide-in is over, shows the month of the day
 * before, and lets the player turn months and load a past puzzle. Until the date has come there is
 * just the header and the status layer; startLayoutScene() then adds title, arrows and play button
 * once, and a fresh calendar for each month shown. The wins live in the month files, which are
 * read again at each layout, and a finished puzzle reports its date back through a notification.
 */
#include "online/OldChallengeScene.h"

#include <fmt/core.h>

#include "online/DailyRankingScene.h"
#include "online/FetchStatusLayer.h"
#include "play/puzzle/PuzzleItem.h"
#include "play/screen/PlayScene.h"
#include "services/AudioHelper.h"
#include "services/ColorDef.h"
#include "services/Json.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "services/WebService.h"
#include "ui/HeaderLayer.h"
#include "ui/ImageButton.h"

namespace pixtarn {

namespace {

constexpr std::string_view kClockTask = "oldchallengeclocktask";
constexpr std::string_view kPuzzleTask = "HtppOldDailyData";

constexpr YearMonth kEarliestMonth{2020, 6};
constexpr int kMostWeeks = 6;

std::string monthText(YearMonth month) {
    return fmt::format("{:02}/{:02}", month.year, month.month);
}

float calendarTop(const Label& monthTitle) {
    return monthTitle.boundingBox().y - 135;
}

}  // namespace

OldChallengeScene::OldChallengeScene()
    : header_(addHeader(getLocalString("DAILY_KUBREL_SCENE_Old_CHALLENGE_BTN"))),
      status_(addChild(FetchStatusLayer::create(), 1)) {
    observe(notification::kOldDailyFinished, [this](const Value& date) { recordWin(date.asString()); });
    requestAfter(transition::kSlide.seconds, [this] { tasks().get(kClockTask, endpoint::clock()); });
}

Ref<Scene> OldChallengeScene::createScene() {
    return Scene::create(std::make_shared<OldChallengeScene>());
}

MonthPassFile::Days OldChallengeScene::readFightRecord(int year, int month) {
    return MonthPassFile::read(year, month);
}

bool OldChallengeScene::writeFightRecord(int year, int month, const MonthPassFile::Days& record) {
    return MonthPassFile::write(year, month, record);
}

void OldChallengeScene::didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                               const Value&) {
    // Before the branches, as a failed clock request puts its own message in the same layer.
    status_->hide();
    if (tag.starts_with(kClockTask)) {
        takeDate(status, data);
    } else if (tag.starts_with(kPuzzleTask)) {
        takePuzzle(status, data);
    }
}

void OldChallengeScene::takeDate(int status, const std::string& data) {
    const auto today = readServiceDate(Json::ofAnswer(status, data));
    if (!today) return status_->showMessage(kFailureText);
    // On the first of a month this leads to the month before: 1 July gives 30 June, so the page
    // opens on June.
    yesterday_ = dayBefore(*today);
    shownMonth_ = YearMonth::of(yesterday_);
    scheduleOnce(0.1f, [this] { startLayoutScene(); });
}

void OldChallengeScene::takePuzzle(int status, const std::string& data) {
    const auto puzzle = isReadableAnswer(status, data) ? PuzzleItem::parseDailyPuzzle(data) : nullptr;
    if (!puzzle) return toastFailure();
    // The day's won mark is the one it had when the puzzle was asked for. The lambda borrows
    // puzzle by reference, so it must run before this method returns.
    push([&] { return PlayScene::createOldDailyFightScene(requestedDay_.date, !requestedDay_.won, puzzle); },
         transition::kNone);
}

void OldChallengeScene::startLayoutScene() {
    if (calendar_) {
        calendar_->removeFromParent();
        monthTitle_->setText(monthText(shownMonth_));
    } else {
        addControls();
    }
    const auto record = readFightRecord(shownMonth_.year, shownMonth_.month);
    calendar_ = addChild(CalendarLayer::create(listDays(shownMonth_, record, yesterday_)));
    calendar_->place(anchor::kTopLeft, {0, calendarTop(*monthTitle_)});
}

void OldChallengeScene::addControls() {
    monthTitle_ = addChild(Label::create(monthText(shownMonth_), 60, ColorDef::getOldChallengeDateTitleColor()));
    monthTitle_->place(anchor::kTop, {width() / 2, header_->position().y - 90});

    const auto addArrow = [this](const char* image, float side, Callback clicked) {
        addChild(ImageButton::createButton({130, 130}, image, image, std::move(clicked)),
                 monthTitle_->position() + Point{side * (monthTitle_->width() / 2 + 250), 0});
    };
    addArrow("goback-btn.png", -1, [this] { leftButtonClicked(); });
    addArrow("cell_arrow.png", 1, [this] { rightButtonClicked(); });

    // Leaves room for six weeks, the most a month can touch: 31 days that begin in the seventh
    // column reach into a sixth row. The button thus stays put when the month changes.
    const float buttonTop = calendarTop(*monthTitle_) - kMostWeeks * CalendarLayer::kRowHeight - 130;
    playButton_ = addWideButton(*this, buttonTop, "PLAY", [this] { playFun(); });
}

void OldChallengeScene::turnMonth(int step) {
    const YearMonth month = shownMonth_.plusMonths(step);
    // Both ends are included. With yesterday in March 2024, a step to April is refused, as is one
    // from June 2020 back to May.
    if (month < kEarliestMonth || month > YearMonth::of(yesterday_)) return playSoundFile("invalid");
    playSoundFile("btn");
    shownMonth_ = month;
    startLayoutScene();
}

void OldChallengeScene::playFun() {
    // One puzzle request at a time, so requestedDay_ cannot change while its answer is on the way.
    // The calendar exists by now because the play button is made in the same layout.
    if (tasks().isRunning(kPuzzleTask) || !calendar_->selectedDay().playable) return;
    requestedDay_ = calendar_->selectedDay();
    tasks().get(kPuzzleTask, endpoint::dailyPuzzle(requestedDay_.date));
    status_->showWaiting({width() / 2, playButton_->boundingBox().top() + 60});
}

void OldChallengeScene::rankFun() {
    // Does nothing until the date has arrived and the calendar is built.
    if (calendar_) push([this] { return DailyRankingScene::createScene(calendar_->selectedDay().date, false); });
}

void OldChallengeScene::recordWin(const std::string& date) {
    // By its date: the player may have turned to another month while the puzzle was loading.
    MonthPassFile::markWon(date);
    if (calendar_) calendar_->markWon(date);
}

}  // namespace pixtarn

/*
 * Keeps the score and the stage in step with the settings, where both lie enciphered, and sends
 * them to the web service as JSON. An upload first sets the dirty setting, and only an accepting
 * answer clears it, so a state whose answer never came is offered again by checkAndUploadStatus().
 * Answers to status and daily uploads both arrive in didReceiveResponseData(), which tells them
 * apart by their tag.
 */
#include "services/ScoreUtility.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "services/CipheredNumberText.h"
#include "services/Json.h"
#include "services/KbUserDefault.h"
#include "services/SingletonSlot.h"
#include "services/WebService.h"

namespace pixtarn {
namespace {

constexpr std::string_view kStatusTask = "HtppUploadStatus";
constexpr std::string_view kDailyTask = "HtppUploadDailyData";

/// The "status" of an answer.
constexpr int kAccepted = 0;
constexpr int kTokenRejected = 1;

// Indexed by the level less GameLevelTypeBeginner, so the entries must follow the order of the
// levels, with one for each up to GameLevelTypeExtreme.
constexpr int kPointsByLevel[] = {5, 10, 20, 40, 80, 120, 160};
constexpr int kPointsOfUnknownLevel = 10;

std::string userToken() {
    return KbUserDefault::readString(setting::kUserToken);
}

void setDirty(bool dirty) {
    KbUserDefault::saveBool(dirty, setting::kUserDataDirty);
}

}  // namespace

ScoreUtility* ScoreUtility::getInstance() {
    return SingletonSlot<ScoreUtility>::get();
}

ScoreUtility* ScoreUtility::getInstanceNotCreate() {
    return SingletonSlot<ScoreUtility>::peek();
}

void ScoreUtility::releaseInstance() {
    SingletonSlot<ScoreUtility>::release();
}

int ScoreUtility::getScoreValueByDifficulty(int level) {
    if (level < GameLevelTypeBeginner || level > GameLevelTypeExtreme) return kPointsOfUnknownLevel;
    return kPointsByLevel[level - GameLevelTypeBeginner];
}

// Adds in 64 bits, so no two ints can overflow. 15 rows and 15 columns give 30 / 10 = 3, two
// levels above Beginner; the clamp holds anything larger than the last level at Extreme.
GameLevelType ScoreUtility::getGameLevelFromRowCol(int rows, int cols) {
    // Below 20 is Beginner, and every further 10 make one level more.
    const int64_t tens = (int64_t{rows} + cols) / 10;
    return static_cast<GameLevelType>(std::clamp<int64_t>(tens, GameLevelTypeBeginner, GameLevelTypeExtreme));
}

std::string ScoreUtility::encryptBase64Str(std::string_view text) {
    return CipheredNumberText::encode(text);
}

bool ScoreUtility::isNeedUploadDailyData() {
    const auto result = DailyResultText::load();
    return !userToken().empty() && result && !result->uploaded;
}

int ScoreUtility::getScore() {
    updateAllData();
    return score_;
}

int ScoreUtility::getGuankaIndex() {
    updateAllData();
    return guankaIndex_;
}

void ScoreUtility::updateAllData() {
    guankaIndex_ = CipheredNumberText::decode(KbUserDefault::readString(setting::kGuankaIndex));
    // Capped on reading as well, since the stored text may hold more than setScore() would have
    // written.
    score_ = std::min(CipheredNumberText::decode(KbUserDefault::readString(setting::kUserScore)), kHighestScore);
}

void ScoreUtility::setScore(int score) {
    score_ = std::min(score, kHighestScore);
    // Encodes the capped member, not the argument, so memory and settings agree: 150,000,000 is
    // kept as 100,000,000 in both. Nothing is uploaded until startUpdateUserStatus() is called.
    KbUserDefault::saveString(CipheredNumberText::encode(score_), setting::kUserScore);
}

void ScoreUtility::setGuankaIndex(int index) {
    guankaIndex_ = index;
    KbUserDefault::saveString(CipheredNumberText::encode(index), setting::kGuankaIndex);
}

void ScoreUtility::startUpdateUserStatus() {
    const std::string token = userToken();
    if (token.empty()) return;
    // Set before anything is sent, so that a run which ends before the answer leaves the mark
    // behind.
    setDirty(true);

    updateAllData();
    StatusUpload upload{
        token, fmt::format(R"({{"token":"{}","guanka":{},"score":{}}})", Json::escape(token), guankaIndex_, score_)};
    if (tasks_.isRunning(kStatusTask)) {
        // Replaces whatever was waiting: if B and then C arrive while A is running, C alone
        // follows A.
        waitingStatus_ = std::move(upload);
    } else {
        sendStatus(std::move(upload));
    }
}

void ScoreUtility::checkAndUploadStatus() {
    if (KbUserDefault::readBool(setting::kUserDataDirty, false)) startUpdateUserStatus();
}

void ScoreUtility::uploadDailyTimeDataIfNeeded() {
    // One daily upload at a time, because sentDailyResult_ must still describe the running one
    // when its answer comes.
    if (tasks_.isRunning(kDailyTask) || !isNeedUploadDailyData()) return;
    // The dereference relies on isNeedUploadDailyData() having just found a stored result.
    sentDailyResult_ = *DailyResultText::load();
    tasks_.post(kDailyTask, endpoint::uploadDaily(),
                fmt::format(R"({{"complete":"{}","token":"{}","dailydate":"{}","dailytime":"{}"}})", kServiceGameName,
                            Json::escape(userToken()), Json::escape(sentDailyResult_.date),
                            Json::escape(sentDailyResult_.seconds)));
}

void ScoreUtility::didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                          const Value& /*userData*/) {
    // Only a number counts: an empty or other "status" would otherwise read as 0, a success.
    const auto verdict = Json::ofAnswer(status, data)["status"].decimalInString();
    if (!tag.starts_with(kDailyTask)) {
        handleStatusAnswer(verdict);
    } else if (verdict == kAccepted) {
        // Any other verdict leaves the result unmarked, so a later uploadDailyTimeDataIfNeeded()
        // sends it again.
        sentDailyResult_.markUploaded();
    }
}

void ScoreUtility::sendStatus(StatusUpload upload) {
    sentToken_ = std::move(upload.token);
    tasks_.post(kStatusTask, endpoint::uploadStatus(), std::move(upload.body));
}

void ScoreUtility::handleStatusAnswer(std::optional<int> verdict) {
    // The answer is about a state that is out of date.
    if (waitingStatus_) return sendStatus(*std::exchange(waitingStatus_, std::nullopt));

    // A missing verdict, as from an answer without a numeric status, also differs from kAccepted
    // and keeps the state dirty.
    setDirty(verdict != kAccepted);
    // A player who has logged in again meanwhile holds another token than the rejected one.
    if (verdict == kTokenRejected && userToken() == sentToken_) KbUserDefault::saveString("", setting::kUserToken);
}

}  // namespace pixtarn

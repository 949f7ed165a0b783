#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/DailyResultText.h"
#include "services/GameLevel.h"
#include "services/HttpTasks.h"

namespace pixtarn {

/// The player's score and frontier stage, enciphered in the settings, and their upload to the web service while the
/// player is logged in. What the service has not accepted yet is remembered across restarts and offered again.
class ScoreUtility final : public ExtendHttpProtocolDelegate {
public:
    static ScoreUtility* getInstance();
    static ScoreUtility* getInstanceNotCreate();
    static void releaseInstance();

    /// The points of a won puzzle of a GameLevelType; 10 for any other value.
    [[nodiscard]] static int getScoreValueByDifficulty(int level);
    [[nodiscard]] static GameLevelType getGameLevelFromRowCol(int rows, int cols);
    /// The CipheredNumberText of a decimal text.
    [[nodiscard]] static std::string encryptBase64Str(std::string_view text);
    /// Logged in, and the stored daily result is not uploaded yet.
    [[nodiscard]] static bool isNeedUploadDailyData();

    /// The service's highest score. Points stop there, so that adding to a score can never overflow.
    static constexpr int kHighestScore = 100'000'000;

    ScoreUtility() { updateAllData(); }

    /// Both read the settings again first.
    [[nodiscard]] int getScore();
    [[nodiscard]] int getGuankaIndex();
    /// The values as last read or set.
    [[nodiscard]] std::string getScoreStr() const { return std::to_string(score_); }
    [[nodiscard]] std::string getGuankaStr() const { return std::to_string(guankaIndex_); }
    /// Reads both values from the settings again.
    void updateAllData();

    /// Stores at most kHighestScore.
    void setScore(int score);
    void setGuankaIndex(int index);

    /// Uploads score and stage after a change. While an upload is running, only the newest state waits behind it.
    void startUpdateUserStatus();
    /// The same, if an earlier state was never accepted.
    void checkAndUploadStatus();
    void uploadDailyTimeDataIfNeeded();

    void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                const Value& userData) override;

private:
    struct StatusUpload {
        std::string token;
        std::string body;
    };

    void sendStatus(StatusUpload upload);
    void handleStatusAnswer(std::optional<int> verdict);

    int score_ = 0;
    int guankaIndex_ = 0;
    std::optional<StatusUpload> waitingStatus_;
    /// What the last upload of each kind carried.
    std::string sentToken_;
    DailyResultText sentDailyResult_;
    HttpTasks tasks_{*this};
};

}  // namespace pixtarn

#pragma once

#include <string_view>

/// Every notification of the game. They carry no object unless it says so here.
namespace pixtarn::notification {

/// The main puzzle archives are unpacked.
inline constexpr std::string_view kPuzzleUnzipFinished = "KNotificationPuzzleUnzipFinished";
/// The main puzzle archives could not all be unpacked in this launch; the next one tries again.
inline constexpr std::string_view kPuzzleUnzipFailed = "KNotificationPuzzleUnzipFailed";

/// A switch of the settings page has changed.
inline constexpr std::string_view kChangedSoundEffect = "KNotificationChangedSoundEffect";
inline constexpr std::string_view kChangedMistakeLimit = "KNotificationChangedMistakeLimit";
inline constexpr std::string_view kAutoCheck = "KNotificationAutoCheck";
inline constexpr std::string_view kAutoFill = "KNotificationAutoFill";

/// A login or a registration has succeeded.
inline constexpr std::string_view kLoginSucceed = "KNotificationLoginSucceed";
inline constexpr std::string_view kChangeHeadIcon = "KNotificationChangeHeadIcon";

/// A collection puzzle is won. Object: its index as decimal text.
inline constexpr std::string_view kGameFinished = "KNotificationGameFinished";
/// The frontier stage is won. Object: its index as decimal text.
inline constexpr std::string_view kGuankaFinished = "KNotificationGuankaFinished";
/// A past daily puzzle is won for points. Object: its date as eight digits.
inline constexpr std::string_view kOldDailyFinished = "KNotificationOldDailyFinished";

/// The reward-ready flag of AdsUtil has changed.
inline constexpr std::string_view kRewardAdsChanged = "KNotificationRewardAdsChanged";

}  // namespace pixtarn::notification

#pragma once

#include <string_view>

/// Every key of the settings store.
namespace pixtarn::setting {

// Integers that are read and written only through SettingFactory.

inline constexpr std::string_view kFirstZoomInBoard = "KFirstZoomInBoard";
inline constexpr std::string_view kResourceExtracted = "KResourceExtractedSucc158";
inline constexpr std::string_view kResourceExtractedExtra = "KResourceExtractSuccExtra";
inline constexpr std::string_view kSoundEffectEnable = "KSettingSoundEffectEnable";
inline constexpr std::string_view kMistakeLimitEnable = "KSettingMistakeLimitEnable";
inline constexpr std::string_view kAutoCheckEnable = "KSettingAutoCheckEnable";
inline constexpr std::string_view kAutoFillEnable = "KSettingAutoFillEnable";
inline constexpr std::string_view kFirstOpenDailyPuzzleTime = "KFirstOpenDailyPuzzleTime";
inline constexpr std::string_view kFullScreenToolbarState = "KFullScreenToolbarState";

// Other integers, through KbUserDefault.

/// 1 until the first launch has shown the help pages.
inline constexpr std::string_view kAppFirstTimeOpen = "KAppFirstTimeOpenKey";
/// 1 until the main page has shown its hint.
inline constexpr std::string_view kAppOpenMainPageFirstTime = "KAppOpenMainPageFirstTime";
/// Wins, counted up to 30.
inline constexpr std::string_view kGameWinNumberForAll = "KGameWinNumberForAll";
/// The toolbar type last used, -1 for none.
inline constexpr std::string_view kPuzzleToolbarDefault = "KPuzzleToolbarDefault";
/// The promote dialog's counter.
inline constexpr std::string_view kAwakeUserPromoteWinNum = "KAwakeUserPromoteWinNum";
/// When each pack list was last downloaded, -1 for never.
inline constexpr std::string_view kFetchMorePuzzleBlackTime = "KFetchMorePuzzleBlackTime";
inline constexpr std::string_view kFetchMorePuzzleColorTime = "KFetchMorePuzzleColorTime";
/// Stored more-app parameters.
inline constexpr std::string_view kDailyShowFullFreq = "KDailyShowFullFreq";
inline constexpr std::string_view kPuzzleShowFullFreq = "KPuzzleShowFullFreq";
inline constexpr std::string_view kGuankaShowFullFreq = "KGuankaShowFullFreq";
/// 1 while the web service has not accepted the current score and stage.
inline constexpr std::string_view kUserDataDirty = "KSettingUserDataDirty";

// Texts, through KbUserDefault.

/// The rate-us schedule: prompts shown and due time joined by ":", or "-1" for never.
inline constexpr std::string_view kWakeUserComment = "KWakeUserCommentKey1";
/// "-1" for never promoting.
inline constexpr std::string_view kAwakeUserPromote = "KAwakeUserPromoteKey";
inline constexpr std::string_view kMoreAppId = "KMoreAppId";
inline constexpr std::string_view kMoreAppEnDesc = "KMoreAppEnDesc";
/// See DailyResultText.
inline constexpr std::string_view kNewestDailyFightResult = "KNewestDailyFightResult";
/// Empty when logged out. Never logged or shown.
inline constexpr std::string_view kUserToken = "KUserToken";
/// In Base64.
inline constexpr std::string_view kUserName = "KUserName";
/// 0 to 11 as decimal text, "-1" for none.
inline constexpr std::string_view kHeadIndex = "KHeadIndex";
/// The score and the frontier stage, each a CipheredNumberText.
inline constexpr std::string_view kUserScore = "KUserScoreKey";
inline constexpr std::string_view kGuankaIndex = "KGuanKaIndex";

}  // namespace pixtarn::setting

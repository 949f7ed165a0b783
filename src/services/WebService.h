#pragma once

#include <string>
#include <string_view>

#include "BuildSettings.h"

namespace pixtarn {

/// What every endpoint's path is appended to.
inline const std::string WebServiceBaseUrl = "http://" + std::string(build::kServiceHost) + ":8080/myweb/";

/// The name by which the web service knows this game.
inline constexpr std::string_view kServiceGameName = "pixtarn";

/// The rows that a ranking is asked for at a time. Pages count from 0.
inline constexpr int kRankingPageSize = 20;

/// The complete URL of each operation of the web service, GET unless it says POST. Arguments are escaped here, so
/// callers pass them as they are. An empty token is left out of a ranking's URL.
namespace endpoint {

[[nodiscard]] std::string moreAppParameters();

[[nodiscard]] std::string userNameCheck(std::string_view base64Name);
/// POST
[[nodiscard]] std::string login();
/// POST
[[nodiscard]] std::string registration();
[[nodiscard]] std::string updateHead(int head, std::string_view token);
/// POST
[[nodiscard]] std::string deleteAccount();

/// POST: score and stage.
[[nodiscard]] std::string uploadStatus();
/// POST: a daily result.
[[nodiscard]] std::string uploadDaily();

/// Type 0 ranks by stage, type 1 by score.
[[nodiscard]] std::string ranking(int type, int page, std::string_view token);
[[nodiscard]] std::string dailyRanking(int page, std::string_view token);
/// Today's ranking, with a result that the service does not have yet riding along.
[[nodiscard]] std::string dailyRanking(int page, std::string_view token, std::string_view date,
                                       std::string_view seconds);
[[nodiscard]] std::string oldDailyRanking(int page, std::string_view token, std::string_view date);

/// The service's date.
[[nodiscard]] std::string clock();
[[nodiscard]] std::string dailyPuzzle(std::string_view date);

/// These two go to the same host without a port.
[[nodiscard]] std::string packList(bool color);
[[nodiscard]] std::string pack(bool color, std::string_view downloadName);

/// The calls of the about page's test layer.
[[nodiscard]] std::string testScore(int count);
[[nodiscard]] std::string testGuanka(int count);
[[nodiscard]] std::string testDaily(int count);

}  // namespace endpoint
}  // namespace pixtarn

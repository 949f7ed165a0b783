#pragma once

#include <string>

#include "server/Message.h"
#include "server/Store.h"

/// The bodies that the game reads.
namespace pixtarn::server::answers {

/// What "status" holds. The game logs its player out on `Rejected`, so a merely bad request never gets that.
enum class Status { Ok = 0, Rejected = 1, NameTaken = 2, Refused = 3 };

/// What "status" holds after a name check.
enum class NameStatus { Free = 0, Taken = 1, Invalid = 2 };

[[nodiscard]] Response status(Status value);
[[nodiscard]] Response status(NameStatus value);
/// As `status`, for the two test calls that answer in "code".
[[nodiscard]] Response code(Status value);
[[nodiscard]] Response httpError(int httpStatus);

[[nodiscard]] Response account(const Player& player, const std::string& token);
[[nodiscard]] Response date(const std::string& digits);
[[nodiscard]] Response progressRanking(const RankingPage& page);
/// Has a "status" only when the result that came with the request was not taken.
[[nodiscard]] Response dailyRanking(const RankingPage& page, Status upload);

}  // namespace pixtarn::server::answers

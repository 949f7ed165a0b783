#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pixtarn {

/// When the player is asked for a rating: three times at most, after 4, 5 and 10 days. The stored text is empty before
/// the first check, "<prompts shown>:<next due time>" while it runs, and "-1" for never again.
struct RateUsScheduleText {
    std::string text;
    /// Whether the check that led to this text calls for the prompt.
    bool promptNow = false;

    /// The schedule after a check at the Unix time `now`. A malformed text starts afresh at the next check.
    [[nodiscard]] static RateUsScheduleText check(std::string_view stored, std::int64_t now);
};

}  // namespace pixtarn

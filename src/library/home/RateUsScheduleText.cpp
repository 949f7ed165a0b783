/*
 * Decides from a stored text and the current time whether to prompt for a rating, and returns the
 * text to store next. It keeps no state itself, so the caller has to save the result.
 */
#include "library/home/RateUsScheduleText.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/io/Value.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

constexpr const char* kNever = "-1";
constexpr int kSecondsPerDay = 86400;
constexpr std::array kDaysBeforePrompt{4, 5, 10};
constexpr int kPromptCount = kDaysBeforePrompt.size();

std::string scheduleAfter(int promptsShown, std::int64_t now) {
    // Also guards the array index below, as the count of prompts picks the next wait.
    if (promptsShown >= kPromptCount) return kNever;
    return fmt::format("{}:{}", promptsShown, now + std::int64_t{kDaysBeforePrompt[promptsShown]} * kSecondsPerDay);
}

}  // namespace

RateUsScheduleText RateUsScheduleText::check(std::string_view stored, std::int64_t now) {
    if (stored.empty()) return {scheduleAfter(0, now)};
    if (stored == kNever) return {kNever};

    const auto pieces = Utility::splitViews(stored, ":");
    if (pieces.size() != 2) return {};
    const int promptsShown = std::max(0, leadingInt(pieces[0]));
    if (promptsShown >= kPromptCount) return {kNever};
    if (now < leadingInt(pieces[1])) return {std::string(stored)};
    // A due "1:..." prompts and waits 10 more days as "2:...", while a due "2:..." prompts a last
    // time and becomes "-1".
    return {scheduleAfter(promptsShown + 1, now), true};
}

}  // namespace pixtarn

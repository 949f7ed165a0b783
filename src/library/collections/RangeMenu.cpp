/*
 * Cuts a collection into numbered ranges: gotoStepFor picks their length, createRangeMenu lists
 * them.
 */
#include "library/collections/RangeMenu.h"

#include <algorithm>

#include <fmt/core.h>

namespace pixtarn {

// 1234 puzzles give 123, rounded up to 150; 9 give 0.
int gotoStepFor(int puzzleCount) {
    constexpr int kRanges = 10;
    constexpr int kUnit = 50;
    return (puzzleCount / kRanges + kUnit - 1) / kUnit * kUnit;
}

Ref<MenuLayer> createRangeMenu(int count, int step, const std::function<void(const std::string&)>& chosen) {
    // Step 0 makes one range, so the loop advances and the division has no zero divisor.
    const int length = step > 0 ? step : count;
    std::vector<KbMenuItem> items;
    for (int start = 0; start < count; start += length) {
        items.push_back({.title = fmt::format("{} - {}", start + 1, std::min(start + length, count)),
                         .callback = chosen,
                         .parameter = std::to_string(start / length)});
    }
    std::reverse(items.begin(), items.end());
    return MenuLayer::create(std::move(items), nullptr, MenuTypePopup);
}

}  // namespace pixtarn

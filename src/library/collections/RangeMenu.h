#pragma once

#include <functional>
#include <string>

#include "ui/MenuLayer.h"

namespace pixtarn {

/// The length of the ranges that a collection is cut into: a multiple of 50 that gives about ten of them. It is 0,
/// which stands for a single range, below ten puzzles.
[[nodiscard]] int gotoStepFor(int puzzleCount);

/// A pop-up menu of the ranges "1 - 50", "51 - 100" and so on up to `count`, the first at the bottom. The parameter of
/// a choice is the range's number, from 0.
[[nodiscard]] Ref<MenuLayer> createRangeMenu(int count, int step,
                                             const std::function<void(const std::string& parameter)>& chosen);

}  // namespace pixtarn

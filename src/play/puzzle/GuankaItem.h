#pragma once

#include <memory>
#include <string>
#include <vector>

#include "play/puzzle/PuzzleItem.h"

namespace pixtarn {

/// One numbered stage, as the stage map hands it to the play screen.
struct GuankaItem {
    [[nodiscard]] static std::shared_ptr<GuankaItem> createItem() { return std::make_shared<GuankaItem>(); }

    /// The black-and-white record, and the puzzle parsed from it.
    std::string recordText;
    std::shared_ptr<PuzzleItem> puzzle;
    /// The cell states of a saved game that is being continued; empty for a fresh stage.
    std::vector<std::string> savedCells;
    /// The player's frontier stage. Only then is progress saved, are points awarded and is the win announced.
    bool isCurrent = true;
    /// From 0.
    int index = 0;
    /// There is a next stage while index < lastIndex. The stage map sets it.
    int lastIndex = 5999;
};

}  // namespace pixtarn

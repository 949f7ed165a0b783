#pragma once

#include <memory>
#include <string>
#include <vector>

#include "play/puzzle/GuankaItem.h"

namespace pixtarn {

/// The records of the numbered stages, which come in two files.
class StageListFile {
public:
    /// What the game is made for; missing files give fewer.
    static constexpr int kStageCount = 3600;
    static constexpr int kLastIndex = kStageCount - 1;

    /// The files in the order of their stages.
    [[nodiscard]] static std::vector<std::string> paths();
    /// A file without stages ends the list, so that the stages of the next file never take the places of its own.
    [[nodiscard]] static StageListFile read();

    [[nodiscard]] int count() const { return static_cast<int>(entries_.size()); }
    /// Null when there is no such stage. The item has no puzzle when its record is malformed.
    [[nodiscard]] std::shared_ptr<GuankaItem> stageAt(int index) const;

private:
    std::vector<std::string> entries_;
};

}  // namespace pixtarn

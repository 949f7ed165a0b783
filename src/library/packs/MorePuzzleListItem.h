#pragma once

#include <optional>
#include <string>

#include "play/puzzle/PuzzleItem.h"

namespace pixtarn {

/// One downloadable pack, as the web service lists it.
struct MorePuzzleListItem {
    /// Heads both its row and its collection list.
    [[nodiscard]] std::string displayTitle() const;
    /// Whether its folder exists. A name that is not one plain folder name never does.
    [[nodiscard]] bool isOnDevice() const;
    /// The first ".txt" file in its folder.
    [[nodiscard]] std::optional<std::string> collectionPath() const;

    PuzzleType type = PuzzleTypeBlack;
    std::string title{};
    int g = 0;                   ///< Listed by the service; nothing depends on it.
    std::string downloadName{};  ///< Of its archive on the service.
    std::string folder{};        ///< What the archive creates in the puzzle folder.
    std::string note{};
};

}  // namespace pixtarn

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "play/puzzle/PuzzleItem.h"

namespace pixtarn {

/// One row of the difficulty folders.
struct FolderItem {
    enum class Type { BlackFolder, BlackContinue, ColorFolder, ColorContinue, Packs };

    /// The packaged collections of a kind, easiest first.
    [[nodiscard]] static std::vector<FolderItem> folders(PuzzleType kind);
    /// Nothing unless a game of that kind is saved under a name.
    [[nodiscard]] static std::optional<FolderItem> continueEntry(PuzzleType kind);
    [[nodiscard]] static FolderItem packEntry();

    [[nodiscard]] bool isContinueEntry() const { return type == Type::BlackContinue || type == Type::ColorContinue; }
    /// What a folder's collection list is headed with.
    [[nodiscard]] std::string listTitle() const { return title + detail; }

    Type type;
    std::string title;
    std::string detail{};  ///< A folder's sizes, or the saved puzzle's name.
    std::string path{};    ///< A folder's collection file.
};

}  // namespace pixtarn

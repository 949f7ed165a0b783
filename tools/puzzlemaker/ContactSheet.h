#pragma once

#include <filesystem>
#include <span>

#include "puzzlemaker/Picture.h"

namespace pixtarn::maker {

/// Draws the pictures side by side with their indexes and origins, for a person to judge. They go to `stem`-1.png,
/// `stem`-2.png and so on, as many as fit each.
void writeContactSheets(std::span<const Picture> pictures, const std::filesystem::path& stem);

/// Draws the pictures large, as the game shows a solved puzzle, 20 a sheet with nothing but a running number from 1
/// beside each: `folder`/sheet-01.png, sheet-02.png and so on.
void writeNumberedSheets(std::span<const Picture* const> pictures, const std::filesystem::path& folder);

}  // namespace pixtarn::maker

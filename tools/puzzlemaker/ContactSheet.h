#pragma once

#include <filesystem>
#include <span>

#include "puzzlemaker/Picture.h"

namespace pixtarn::maker {

/// Draws the pictures side by side with their indexes and names, for a person to judge. They go to `stem`-1.png,
/// `stem`-2.png and so on, as many as fit each.
void writeContactSheets(std::span<const Picture> pictures, const std::filesystem::path& stem);

}  // namespace pixtarn::maker

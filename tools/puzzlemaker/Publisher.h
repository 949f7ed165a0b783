#pragma once

#include <filesystem>
#include <span>

#include "puzzlemaker/Catalogue.h"

namespace pixtarn::maker {

/// Writes the six archives that the game unpacks at its first launch.
void writeArchives(std::span<const PuzzleList> lists, const std::filesystem::path& folder);

/// Writes what the web service hands out: the dailies, the packs with their two lists, and the more-app parameters.
void writeServiceFiles(std::span<const PuzzleList> lists, const std::filesystem::path& folder);

}  // namespace pixtarn::maker

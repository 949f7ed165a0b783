#pragma once

#include <filesystem>
#include <vector>

#include "puzzlemaker/Catalogue.h"

namespace pixtarn::maker {

/// The catalogue's lists with every picture made and proved fair. The number of threads changes nothing in them.
/// Throws `SourceError` for a glyph that its font lacks, or a picture whose colours are too alike.
[[nodiscard]] std::vector<PuzzleList> makePuzzles(Catalogue catalogue, const std::filesystem::path& fontFolder,
                                                  unsigned threadCount);

}  // namespace pixtarn::maker

#pragma once

#include <vector>

#include "puzzlemaker/Picture.h"
#include "puzzlemaker/SourceFile.h"

namespace pixtarn::maker {

/// The hand-drawn pictures of one file. Throws `SourceError` for one that is malformed, not fair or has colours too
/// alike: a drawing is never mended, because its author can do that better.
[[nodiscard]] std::vector<Picture> parseDrawings(const std::vector<SourceLine>& lines);

}  // namespace pixtarn::maker

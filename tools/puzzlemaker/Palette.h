#pragma once

#include <vector>

#include "puzzlemaker/Fonts.h"
#include "puzzlemaker/Picture.h"

namespace pixtarn::maker {

/// Stands in for white, which cannot be told from the paper. It is 13.7 apart from the paper in CIEDE2000.
inline constexpr Rgb kOffWhite{182, 201, 216};

/// The least CIELAB distances at which a colour is no longer a shade of another, or of the paper.
inline constexpr float kColourGap = 26;
inline constexpr float kPaperGap = 18;

/// A glyph in its main colours.
struct Posterised {
    std::vector<Rgb> palette;
    Cells pixels;
};

/// Picks up to `kMaxColours` colours that keep both gaps, commonest first, and gives each pixel the nearest. Every two
/// of them, and each and the paper, are also at least `leastDifference` apart in CIEDE2000, which does not overstate,
/// as the plain distance does, how different two blues or two yellows look.
[[nodiscard]] Posterised posterise(const Grid<Pixel>& glyph, float leastDifference);

}  // namespace pixtarn::maker

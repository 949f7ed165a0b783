#pragma once

#include <vector>

#include "puzzlemaker/Fonts.h"
#include "puzzlemaker/Picture.h"

namespace pixtarn::maker {

/// Stands in for white, which cannot be told from the paper.
inline constexpr Rgb kOffWhite{182, 201, 216};

/// The least CIELAB distances that a player tells apart at a glance.
inline constexpr float kColourGap = 26;
inline constexpr float kPaperGap = 18;

/// A glyph in its main colours.
struct Posterised {
    std::vector<Rgb> palette;
    Cells pixels;
};

/// Picks up to `kMaxColours` colours that keep both gaps, commonest first, and gives each pixel the nearest.
[[nodiscard]] Posterised posterise(const Grid<Pixel>& glyph);

}  // namespace pixtarn::maker

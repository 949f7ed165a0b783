#pragma once

#include <array>
#include <vector>

#include "puzzlemaker/Fonts.h"
#include "puzzlemaker/Picture.h"

namespace pixtarn::maker {

/// One number for each ink of a stencil, the blank and the hollow included.
using PerInk = std::array<float, kMaxColours + 2>;

/// A large glyph reduced to a few flat inks and cropped to them. Puzzles of any size are cut from it.
struct Stencil {
    Cells pixels;
    std::vector<Rgb> palette;  ///< Empty for black-and-white; the commonest colour first.
    PerInk weights{};          ///< What a pixel of each ink counts when a cell picks its own.
    /// An ink that is left blank inside the picture: white, or the details of a silhouette. On the picture's edge
    /// `rim` takes its place, so that the shape stays whole.
    Ink hollow = kBlank;
    Ink rim = kBlank;
    int inkCount = 2;  ///< The blank included.
    bool symmetric = false;
};

/// `leastDifference` is the CIEDE2000 difference that two colours of a colour stencil keep, and each and the paper.
[[nodiscard]] Stencil makeStencil(const Grid<Pixel>& glyph, Style style, float leastDifference = kLeastDifference);

}  // namespace pixtarn::maker

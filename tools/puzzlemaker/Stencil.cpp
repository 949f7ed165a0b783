#include "puzzlemaker/Stencil.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "puzzlemaker/Palette.h"

namespace pixtarn::maker {
namespace {

constexpr Ink kBody = 1;
constexpr Ink kDetail = 2;

constexpr float kSolidWeight = 1.02F;  // A cell that is exactly half covered is filled.
constexpr float kLineWeight = 1.7F;    // Keeps a stroke whole where it runs between two cells.
constexpr float kDetailWeight = 1.5F;  // Small features, eyes above all, are what makes a picture read.
constexpr float kDetailShare = 0.1F;   // Of the picture's pixels.
constexpr float kDetailContrast = 20;  // In lightness, against the commonest colour.
constexpr float kAsymmetry = 0.03F;    // Of the pixels, which may differ from their mirror image.
constexpr int kWhiteLevel = 232;       // In every channel.

Cells cropped(const Cells& pixels) {
    int top = pixels.rows;
    int left = pixels.cols;
    int bottom = 0;
    int right = 0;
    for (int row = 0; row < pixels.rows; ++row) {
        for (int col = 0; col < pixels.cols; ++col) {
            if (pixels.at(row, col) == kBlank) continue;
            top = std::min(top, row);
            left = std::min(left, col);
            bottom = std::max(bottom, row + 1);
            right = std::max(right, col + 1);
        }
    }
    return Cells::generate(bottom - top, right - left,
                           [&](int row, int col) { return pixels.at(top + row, left + col); });
}

bool isSymmetric(const Cells& pixels) {
    const Cells mirror = pixels.mirrored();
    std::size_t differences = 0;
    for (std::size_t i = 0; i < pixels.values.size(); ++i) differences += pixels.values[i] != mirror.values[i] ? 1 : 0;
    return static_cast<float>(differences) < kAsymmetry * static_cast<float>(pixels.values.size());
}

Stencil outlineStencil(const Grid<Pixel>& glyph, float weight) {
    const auto inkAt = [&](int row, int col) { return glyph.at(row, col).opaque ? kBody : kBlank; };
    return {.pixels = Cells::generate(glyph.rows, glyph.cols, inkAt), .weights = {1, weight}};
}

Stencil silhouetteStencil(const Grid<Pixel>& glyph) {
    // Its colours never show, so they need to keep apart only as far as they tell the details from the body.
    auto [palette, pixels] = posterise(glyph, 0);
    std::vector<Ink> roles{kBlank};
    for (const Rgb colour : palette) {
        const float contrast = std::abs(toLab(colour).lightness - toLab(palette.front()).lightness);
        roles.push_back(contrast > kDetailContrast ? kDetail : kBody);
    }
    for (Ink& ink : pixels.values) ink = roles[ink];
    return {.pixels = std::move(pixels), .weights = {1, 1.1F, 1.3F}, .hollow = kDetail, .rim = kBody, .inkCount = 3};
}

/// Gives the white pixels an ink of their own; the off-white that they had becomes their rim.
void hollowOutWhite(Stencil& stencil, const Grid<Pixel>& glyph) {
    stencil.hollow = static_cast<Ink>(stencil.inkCount++);
    for (std::size_t i = 0; i < glyph.values.size(); ++i) {
        const auto& [colour, opaque] = glyph.values[i];
        if (!opaque || std::min({colour.red, colour.green, colour.blue}) < kWhiteLevel) continue;
        stencil.rim = std::exchange(stencil.pixels.values[i], stencil.hollow);
    }
}

Stencil colourStencil(const Grid<Pixel>& glyph, float leastDifference) {
    auto [palette, pixels] = posterise(glyph, leastDifference);
    Stencil stencil{.pixels = std::move(pixels), .palette = std::move(palette), .weights = {1}};
    stencil.inkCount = static_cast<int>(stencil.palette.size()) + 1;
    hollowOutWhite(stencil, glyph);
    const auto inked = static_cast<float>(std::ranges::count_if(glyph.values, &Pixel::opaque));
    for (int ink = 1; ink < stencil.inkCount; ++ink) {
        const float share = static_cast<float>(std::ranges::count(stencil.pixels.values, ink)) / inked;
        stencil.weights[ink] = share < kDetailShare ? kDetailWeight : 1;
    }
    return stencil;
}

Stencil uncropped(const Grid<Pixel>& glyph, Style style, float leastDifference) {
    if (style == Style::Colour) return colourStencil(glyph, leastDifference);
    if (style == Style::Silhouette) return silhouetteStencil(glyph);
    return outlineStencil(glyph, style == Style::LineArt ? kLineWeight : kSolidWeight);
}

}  // namespace

Stencil makeStencil(const Grid<Pixel>& glyph, Style style, float leastDifference) {
    Stencil stencil = uncropped(glyph, style, leastDifference);
    stencil.pixels = cropped(stencil.pixels);
    stencil.symmetric = isSymmetric(stencil.pixels);
    return stencil;
}

}  // namespace pixtarn::maker

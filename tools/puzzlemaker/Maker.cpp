#include "puzzlemaker/Maker.h"

#include <atomic>
#include <future>
#include <utility>

#include <fmt/core.h>

#include "puzzlemaker/Rasteriser.h"

namespace pixtarn::maker {
namespace {

/// Every colour adds runs to the lines that cross it. Where a clue line comes out longer than the board can show, the
/// closest colours merge, a step at a time, until it fits or the colours are so far apart that merging would lose the
/// picture.
Picture cutToFit(const Grid<Pixel>& pixels, Style style, const Rasteriser& rasteriser, int size) {
    constexpr float kGapStep = 2;
    constexpr float kWidestGap = 30;
    Picture made = rasteriser.picture(size);
    for (float least = kLeastDifference + kGapStep;
         style == Style::Colour && std::cmp_greater(longestClue(made.cells), kMostNumbers) && least <= kWidestGap;
         least += kGapStep) {
        made = Rasteriser(makeStencil(pixels, style, least)).picture(size);
    }
    return made;
}

void cutPuzzles(const Glyph& glyph, Fonts& fonts, std::vector<PuzzleList>& lists) {
    const auto pixels = fonts.render(*glyph.source, glyph.codePoint);
    if (!pixels) {
        throw SourceError(glyph.place, fmt::format("unknown glyph: {} has nothing at {:x}", glyph.source->fontFile,
                                                   static_cast<unsigned>(glyph.codePoint)));
    }
    const Style style = glyph.source->style;
    const Rasteriser rasteriser(makeStencil(*pixels, style));
    for (const GlyphUse& use : glyph.uses) {
        Picture made = cutToFit(*pixels, style, rasteriser, use.size);
        Picture& listed = lists[use.list].pictures[use.index];
        // Line logic has no left or right, so the mirror image of a fair puzzle is fair.
        listed.cells = use.mirrored ? made.cells.mirrored() : std::move(made.cells);
        listed.palette = std::move(made.palette);
        // The palette is picked to keep the colours apart; this stops the build should that ever fail.
        if (const auto alike = tooAlike(listed.palette)) {
            throw SourceError(use.place, fmt::format("\"{}\" at {} cells: {}", listed.name, use.size, *alike));
        }
    }
}

}  // namespace

std::vector<PuzzleList> makePuzzles(Catalogue catalogue, const std::filesystem::path& fontFolder,
                                    unsigned threadCount) {
    // Each picture belongs to one glyph and each glyph to one thread, so the lists need no lock.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        Fonts fonts(fontFolder);
        for (std::size_t i = next++; i < catalogue.glyphs.size(); i = next++) {
            cutPuzzles(catalogue.glyphs[i], fonts, catalogue.lists);
        }
    };
    std::vector<std::future<void>> helpers;
    for (unsigned i = 1; i < threadCount; ++i) helpers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& helper : helpers) helper.get();
    return std::move(catalogue.lists);
}

}  // namespace pixtarn::maker

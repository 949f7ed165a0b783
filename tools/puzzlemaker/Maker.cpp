#include "puzzlemaker/Maker.h"

#include <atomic>
#include <future>

#include <fmt/core.h>

#include "puzzlemaker/Rasteriser.h"

namespace pixtarn::maker {
namespace {

void cutPuzzles(const Glyph& glyph, Fonts& fonts, std::vector<PuzzleList>& lists) {
    const auto pixels = fonts.render(*glyph.source, glyph.codePoint);
    if (!pixels) {
        throw SourceError(glyph.place, fmt::format("unknown glyph: {} has nothing at {:x}", glyph.source->fontFile,
                                                   static_cast<unsigned>(glyph.codePoint)));
    }
    const Rasteriser rasteriser(makeStencil(*pixels, glyph.source->style));
    for (const GlyphUse& use : glyph.uses) {
        Picture made = rasteriser.picture(use.size);
        Picture& listed = lists[use.list].pictures[use.index];
        // Line logic has no left or right, so the mirror image of a fair puzzle is fair.
        listed.cells = use.mirrored ? made.cells.mirrored() : std::move(made.cells);
        listed.palette = std::move(made.palette);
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

/*
 * Draws a repeatable random sample from several puzzle lists, then writes it out twice: as
 * pictures that show only a number, and as a text key that tells what each number was. A sample
 * holds positions, not pictures, so the key and the sheets must be given the same unchanged lists
 * as the draw. Both count from 1 in the sample's order, which is what ties a number on a sheet to
 * its line in the key.
 */
#include "puzzlemaker/BlindSample.h"

#include <random>

#include <fmt/core.h>

#include "puzzlemaker/ContactSheet.h"

namespace pixtarn::maker {
namespace {

/// The size bands by which a blind round is scored, by the longer side.
std::string_view bandOf(const Picture& picture) {
    // A picture of 12x25 cells counts as 25 and falls into "15-25".
    const int side = picture.longerSide();
    if (side <= 10) return "5-10";
    if (side <= 14) return "11-14";
    if (side <= 25) return "15-25";
    return "26-50";
}

const Picture& pictureAt(std::span<const PuzzleList> lists, SampledPuzzle place) {
    return lists[place.list].pictures[place.index];
}

}  // namespace

std::vector<SampledPuzzle> drawSample(std::span<const PuzzleList> lists, std::size_t count, std::uint64_t seed) {
    std::vector<SampledPuzzle> all;
    for (std::size_t list = 0; list < lists.size(); ++list) {
        for (std::size_t index = 0; index < lists[list].pictures.size(); ++index) all.push_back({list, index});
    }
    // Also keeps the divisor below from reaching zero, as i stays under all.size().
    count = std::min(count, all.size());
    // The engine's numbers are fixed by the standard, unlike its distributions', so the draw is done by hand.
    std::mt19937_64 random(seed);
    // Step i picks from the entries not yet drawn and leaves the earlier ones alone, so no puzzle
    // comes twice. With 5 puzzles and i = 2, the remainder is 0 to 2 and the pick lies at 2 to 4.
    for (std::size_t i = 0; i < count; ++i) std::swap(all[i], all[i + random() % (all.size() - i)]);
    all.resize(count);
    return all;
}

std::string sampleKey(std::span<const PuzzleList> lists, std::span<const SampledPuzzle> sample) {
    std::string key = "number\tplace\torigin\tsize\tband\tkind\n";
    for (std::size_t i = 0; i < sample.size(); ++i) {
        const Picture& picture = pictureAt(lists, sample[i]);
        key += fmt::format("{}\t{}#{}\t{}\t{}x{}\t{}\t{}\n", i + 1, lists[sample[i].list].file, sample[i].index,
                           picture.origin, picture.cells.cols, picture.cells.rows, bandOf(picture),
                           picture.isColour() ? "colour" : "black");
    }
    return key;
}

void writeBlindSheets(std::span<const PuzzleList> lists, std::span<const SampledPuzzle> sample,
                      const std::filesystem::path& folder) {
    std::vector<const Picture*> pictures;
    for (const SampledPuzzle& place : sample) pictures.push_back(&pictureAt(lists, place));
    writeNumberedSheets(pictures, folder);
}

}  // namespace pixtarn::maker

#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "puzzlemaker/Catalogue.h"

namespace pixtarn::maker {

/// Where one puzzle of a sample stands.
struct SampledPuzzle {
    std::size_t list = 0;
    std::size_t index = 0;

    friend bool operator==(const SampledPuzzle&, const SampledPuzzle&) = default;
};

/// A random choice of `count` different puzzles from all the lists, or of all of them if there are fewer. The same
/// seed gives the same sample on any machine.
[[nodiscard]] std::vector<SampledPuzzle> drawSample(std::span<const PuzzleList> lists, std::size_t count,
                                                    std::uint64_t seed);

/// The key to a sample, one line a puzzle: its running number from 1, list#index, source:glyph, columns x rows, size
/// band and kind, separated by tabs under a header line.
[[nodiscard]] std::string sampleKey(std::span<const PuzzleList> lists, std::span<const SampledPuzzle> sample);

/// Draws the sample's finished pictures on sheets that carry only their running numbers, so that a judge who has not
/// seen the catalogue can name them: `folder`/sheet-01.png and on.
void writeBlindSheets(std::span<const PuzzleList> lists, std::span<const SampledPuzzle> sample,
                      const std::filesystem::path& folder);

}  // namespace pixtarn::maker

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "solver/Line.h"

namespace pixtarn::solver {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

/// A puzzle as the solver takes it: its clues, and what is known of its cells.
struct Config {
    std::string name;
    int rows = 0;
    int cols = 0;
    int colorCount = 0;       ///< The background included: 2 for black-and-white.
    std::vector<Rgb> colors;  ///< Entry 0 is the white background.
    std::vector<Clue> rowGroups;
    std::vector<Clue> colGroups;
    MaskGrid rowGrid;  ///< [row][column], or empty when nothing is known.
    MaskGrid colGrid;  ///< [column][row], or empty when nothing is known.

    /// Whether both sides are between 1 and `kMaxLineLength`.
    [[nodiscard]] bool hasValidSize() const;

    /// Whether the size is valid and the colours, groups and grids agree with it.
    [[nodiscard]] bool isWellFormed() const;

    /// Gives each empty grid its size, with every cell undetermined. The size must be valid.
    void createMissingGrids();

    /// The first entry of `colors` that equals `color`; the background when there is none.
    [[nodiscard]] int indexOfColor(Rgb color) const;
};

/// The clue that describes a line of colour indexes; no groups for a blank line.
[[nodiscard]] Clue clueOf(std::span<const int> line);

/// The puzzle that has this rectangular picture as a solution. Every colour but the background is listed as black.
[[nodiscard]] Config configOf(const Picture& picture);

}  // namespace pixtarn::solver

#pragma once

#include <span>
#include <vector>

#include "solver/Config.h"

namespace pixtarn::solver {

enum class LineType { Row = 0, Column = 1 };

/// A run of cells of one colour that line logic has determined.
struct HintResult {
    LineType type = LineType::Row;
    int colorIndex = 1;  ///< Never the background.
    Rgb color;
    CellMask cellMask = 0;
    int line = 0;
    int first = 0;
    int last = 0;

    bool operator==(const HintResult&) const = default;
};

/// The determined runs of `current` that show something new: those with a cell that `known`, the colour indexes
/// of the same line that are known already (0 where none is), does not hold in the run's colour.
[[nodiscard]] std::vector<HintResult> findDifference(LineType type, int line, std::span<const Rgb> colors,
                                                     std::span<const int> known, std::span<const CellMask> current);

/// Paints the hint's cells; false when they all had its colour already.
bool paintHint(const HintResult& hint, Picture& picture);

}  // namespace pixtarn::solver

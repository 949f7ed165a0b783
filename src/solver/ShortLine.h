#pragma once

#include <span>

#include "solver/Line.h"

namespace pixtarn::solver {

/// Whether the line's positions fit one machine word and each of its groups covers at least one cell.
[[nodiscard]] bool isShortLine(std::span<const Group> groups, std::span<const CellMask> cells);

/// The quick way of `OneLineSolver::UpdateState`: it tries a group at all positions at once, one bit for each.
/// The line must be short and its colours below `kMaxColors`.
[[nodiscard]] bool solveShortLine(std::span<const Group> groups, std::span<CellMask> cells);

}  // namespace pixtarn::solver

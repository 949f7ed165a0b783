#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "solver/Config.h"
#include "solver/HintResult.h"

/// One-call uses of the solver.
namespace pixtarn::solver {

/// The whole seconds that solving took, or -1 when line logic does not solve the puzzle.
[[nodiscard]] int solvePa2ColorPuzzle(const Config& config, std::string_view imageName = {});

/// Runs `Puzzle::hintColorPuzzle`. A contradiction leaves both outputs untouched.
void hintColorPuzzle(const Config& config, std::vector<HintResult>& hints, Picture& grid);

/// A developer's trial run on the file that the setting PIXTARN_SOLVER_SAMPLE names; true when it was solved.
bool solveBlack();

// Turning a picture file into a puzzle is not offered: none of these gives a value.

[[nodiscard]] std::optional<Config> pa2_color_image_2_puzzle(std::string_view path, int, int);
[[nodiscard]] std::optional<Config> pa2_black_image_2_puzzle(std::string_view path, int, int);
[[nodiscard]] std::optional<Config> pa3_black_image_2_puzzle(std::string_view path, int, int);
[[nodiscard]] std::optional<Config> pa3_color_image_2_puzzle(std::string_view path, int, int);

}  // namespace pixtarn::solver

#include "solver/EntryPoints.h"

#include "BuildSettings.h"
#include "solver/EngineParam.h"
#include "solver/Puzzle.h"
#include "solver/Timespan.h"

namespace pixtarn::solver {

int solvePa2ColorPuzzle(const Config& config, std::string_view imageName) {
    EngineParam::black = false;
    Timespan stopwatch;
    if (!Puzzle().solveColorOldPuzzle(config, !imageName.empty())) return -1;
    return static_cast<int>(stopwatch.Peek());
}

void hintColorPuzzle(const Config& config, std::vector<HintResult>& hints, Picture& grid) {
    static_cast<void>(Puzzle().hintColorPuzzle(config, hints, grid));
}

bool solveBlack() {
    EngineParam::black = true;
    Timespan stopwatch;
    const bool solved = Puzzle().Solve(std::string(build::kSolverSample));
    if (solved) stopwatch.Peek(true);
    return solved;
}

std::optional<Config> pa2_color_image_2_puzzle(std::string_view, int, int) {
    return std::nullopt;
}

std::optional<Config> pa2_black_image_2_puzzle(std::string_view, int, int) {
    return std::nullopt;
}

std::optional<Config> pa3_black_image_2_puzzle(std::string_view, int, int) {
    return std::nullopt;
}

std::optional<Config> pa3_color_image_2_puzzle(std::string_view, int, int) {
    return std::nullopt;
}

}  // namespace pixtarn::solver

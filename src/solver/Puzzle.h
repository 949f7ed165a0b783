#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solver/Config.h"
#include "solver/HintResult.h"
#include "solver/OneLineSolver.h"

namespace pixtarn::solver {

/// One flag for each row, or for each column: all its cells are determined.
using DoneFlags = std::vector<std::uint8_t>;

struct DoneLines {
    DoneFlags rows;
    DoneFlags cols;
};

/// How much work the last operation took: a measure of the puzzle's difficulty.
struct Effort {
    int sweeps = 0;      ///< Passes over rows and columns, the last of which only finds that nothing changes.
    int lineSolves = 0;  ///< Unfinished lines looked at.
};

/// Solves a whole puzzle by line logic alone: sweeps over the rows and the columns until nothing changes. It draws only
/// forced conclusions, so a puzzle that it solves has no other solution, and one that needs a guess is not solved.
///
///     Puzzle puzzle;
///     if (!puzzle.solveColorOldPuzzle(configOf(picture))) inspect(puzzle.state().rowGrid);
class Puzzle {
public:
    /// Solves a puzzle file, black-and-white or colour as `EngineParam::black` says.
    [[nodiscard]] bool Solve(const std::string& path);

    /// Solves from what the configuration's grids know. False when stuck, contradictory or malformed.
    [[nodiscard]] bool solveColorOldPuzzle(const Config& config, bool draw = false);

    /// The same, and when solved they append the solution's rows to `grid`. No image is made for the name.
    [[nodiscard]] bool solveBlackPuzzle(const Config& config, Picture& grid, std::string_view imageName = {});
    [[nodiscard]] bool solveColorPuzzle(const Config& config, Picture& grid, std::string_view imageName = {});

    /// Appends the runs that line logic finds, sweep by sweep, to `hints` and makes `grid` the picture that they paint.
    /// Getting stuck is no failure; a contradiction is, and leaves both untouched.
    [[nodiscard]] bool hintColorPuzzle(const Config& config, std::vector<HintResult>& hints, Picture& grid);

    /// The puzzle as the last operation left it. A cell that stayed undecided has several bits in `rowGrid`.
    [[nodiscard]] const Config& state() const { return state_; }
    [[nodiscard]] Effort effort() const { return effort_; }

    /// Whether every cell is determined.
    [[nodiscard]] bool CheckUniqieness() const;

    // The steps of a sweep. The flags have one entry for each line; false or no value means a contradiction.

    /// One pass over the rows and one over the columns.
    [[nodiscard]] bool UpdateState(OneLineSolver& solver, DoneFlags& rowDone, DoneFlags& colDone);
    [[nodiscard]] bool UpdateGroupsState(OneLineSolver& solver, DoneFlags& done, std::span<const Clue> groups,
                                         MaskGrid& grid, std::string_view name);

    /// Merges what rows and columns know. The sum of all masks that it returns falls with every change.
    [[nodiscard]] std::optional<std::uint64_t> UpdateCellValues();

    /// Appends the runs of the lines that a sweep has looked at which show more than `known`, the colour indexes known
    /// so far (0 where none is), the lines that it completed first. `seed` picks whether rows come before columns.
    void findHintResult(const Picture& known, const DoneLines& doneBefore, const DoneLines& doneNow, std::time_t seed,
                        std::vector<HintResult>& hints) const;

    /// The solver makes no images.
    void DrawImage() const {}
    void DrawImage(const Config& /*config*/) const {}

    // Puzzle files are tokens between white space. Black-and-white: rows, columns, then for each row and each column
    // the number of its groups and their lengths. Colour: first the number of colours and each as #rrggbb; and every
    // length is followed by its red, green and blue.

    [[nodiscard]] bool ReadBlack(const std::string& path);
    [[nodiscard]] bool ReadColored(const std::string& path);
    [[nodiscard]] bool ReadBlack(std::istream& in);
    [[nodiscard]] bool ReadColored(std::istream& in);

    /// The colour of "#rrggbb"; no value when its digits are not hexadecimal, and black for a text of another form.
    [[nodiscard]] static std::optional<Rgb> ParseColor(std::string_view text);

private:
    /// Sees the grids after a sweep's passes and before their merge.
    using SweepObserver = std::function<void(const DoneLines& before, const DoneLines& now)>;

    [[nodiscard]] bool load(const Config& config);

    /// Sweeps until nothing changes; false for a contradiction.
    [[nodiscard]] bool propagate(const SweepObserver& observer = {});

    [[nodiscard]] static bool ReadColorsFromStream(std::istream& in, Config& config);
    [[nodiscard]] static bool ReadGroupInfoBlack(std::istream& in, Config& config);
    [[nodiscard]] static bool ReadGroupInfoColored(std::istream& in, Config& config);

    Config state_;
    Effort effort_;
};

}  // namespace pixtarn::solver

/*
 * Solves a puzzle by letting rows and columns narrow their own copies of the grid and then merging
 * the two. Each operation loads a configuration into `state_`, which also resets the effort, and
 * then has propagate sweep until the sum of all masks stops falling. Success there means only that
 * no contradiction turned up; CheckUniqieness tells solved from stuck. Hints come from the same
 * sweeps, through an observer that runs before each merge.
 */
#include "solver/Puzzle.h"

#include <bit>
#include <limits>
#include <random>

#include "solver/EngineParam.h"
#include "solver/Logger.h"

namespace pixtarn::solver {
namespace {

// A clue may list more groups than the longest line has cells, so the solver's buffers have to be
// sized for this as well.
int largestGroupCount(std::span<const Clue> clues) {
    std::size_t largest = 0;
    for (const Clue& clue : clues) largest = std::max(largest, clue.size());
    return static_cast<int>(largest);
}

/// The colour of each cell that the rows and the columns agree on before any sweep; 0 for the others.
Picture knownColors(const Config& config) {
    Picture known(config.rows, std::vector(config.cols, 0));
    for (int row = 0; row < config.rows; ++row) {
        for (int col = 0; col < config.cols; ++col) {
            const CellMask cell = config.rowGrid[row][col] & config.colGrid[col][row];
            // A mask of 4 gives colour 2. A cell known to be background gives 0, the same as an
            // undecided one.
            if (std::has_single_bit(cell)) known[row][col] = std::countr_zero(cell);
        }
    }
    return known;
}

// The same seed gives the same order. A draw of 200 leaves 2 after the first remainder, which is
// even, so columns come first.
bool rowsComeFirst(std::time_t seed) {
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    return random() % 99 % 2 == 1;
}

}  // namespace

bool Puzzle::Solve(const std::string& path) {
    const bool read = EngineParam::black ? ReadBlack(path) : ReadColored(path);
    // Reading has already loaded the puzzle into `state_`, so the sweeps can start at once.
    return read && propagate() && CheckUniqieness();
}

bool Puzzle::solveColorOldPuzzle(const Config& config, bool /*draw*/) {
    return load(config) && propagate() && CheckUniqieness();
}

bool Puzzle::solveBlackPuzzle(const Config& config, Picture& grid, std::string_view imageName) {
    return solveColorPuzzle(config, grid, imageName);
}

bool Puzzle::solveColorPuzzle(const Config& config, Picture& grid, std::string_view /*imageName*/) {
    if (!solveColorOldPuzzle(config)) return false;
    for (const auto& cells : state_.rowGrid) {
        auto& row = grid.emplace_back(cells.size());
        // Each cell has exactly one bit here, so its position is the colour index: 1 becomes 0 and
        // 8 becomes 3.
        std::ranges::transform(cells, row.begin(), [](CellMask cell) { return std::countr_zero(cell); });
    }
    return true;
}

bool Puzzle::hintColorPuzzle(const Config& config, std::vector<HintResult>& hints, Picture& grid) {
    if (!load(config)) return false;
    // Against what the hints have shown, not against the sweep before: a cell that only the merge of a row's and a
    // column's knowledge settles is in no line's news, yet it must be in some hint.
    Picture known = knownColors(state_);
    // Starts blank, unlike `known`: what the configuration's grids settle beforehand is not
    // painted here.
    Picture painted(state_.rows, std::vector(state_.cols, 0));
    std::vector<HintResult> found;
    const auto collect = [&](const DoneLines& before, const DoneLines& now) {
        std::vector<HintResult> sweep;
        findHintResult(known, before, now, std::time(nullptr), sweep);
        for (const HintResult& hint : sweep) {
            paintHint(hint, known);
            if (paintHint(hint, painted)) found.push_back(hint);
        }
    };
    // A contradiction can appear after earlier sweeps have yielded hints, so the results stay in
    // locals until all sweeps are through.
    if (!propagate(collect)) return false;

    hints.insert(hints.end(), found.begin(), found.end());
    grid = std::move(painted);
    return true;
}

bool Puzzle::CheckUniqieness() const {
    // Without the first test, a grid with no rows would pass as solved. The row grid is enough,
    // since the last merge made both grids equal.
    return !state_.rowGrid.empty() &&
           std::ranges::all_of(state_.rowGrid, [](const auto& row) { return isDetermined(row); });
}

bool Puzzle::load(const Config& config) {
    effort_ = {};
    if (!config.isWellFormed()) {
        // Clearing the state keeps the previous puzzle from being taken for the result of this
        // one.
        state_ = {};
        return false;
    }
    state_ = config;
    state_.createMissingGrids();
    return true;
}

bool Puzzle::propagate(const SweepObserver& observer) {
    OneLineSolver solver;
    const int groupCount = std::max(largestGroupCount(state_.rowGroups), largestGroupCount(state_.colGroups));
    if (!solver.Init(std::max(state_.rows, state_.cols), state_.colorCount, groupCount)) return false;

    // All flags start at zero, even for lines that the given grids settle, so each line is checked
    // against its clue at least once.
    DoneLines done{DoneFlags(state_.rows), DoneFlags(state_.cols)};
    DoneLines doneBefore;
    for (auto previousSum = std::numeric_limits<std::uint64_t>::max();;) {
        Logger::get().logRound(++effort_.sweeps);
        if (observer) doneBefore = done;
        if (!UpdateState(solver, done.rows, done.cols)) return false;
        // After the merge, a line would also show what only its crossing lines had found, and the
        // hints would credit it with that.
        if (observer) observer(doneBefore, done);

        const auto sum = UpdateCellValues();
        if (!sum) return false;
        // Masks only lose bits, so an equal sum means that no cell changed. A 2 by 2 grid of two
        // colours starts with all masks at 3; if every clue is one group of 2, the first sweep
        // gives 4 * 2 = 8, the second gives 8 again, and the loop ends.
        if (*sum == previousSum) return true;
        previousSum = *sum;
    }
}

bool Puzzle::UpdateState(OneLineSolver& solver, DoneFlags& rowDone, DoneFlags& colDone) {
    return UpdateGroupsState(solver, rowDone, state_.rowGroups, state_.rowGrid, "row") &&
           UpdateGroupsState(solver, colDone, state_.colGroups, state_.colGrid, "column");
}

bool Puzzle::UpdateGroupsState(OneLineSolver& solver, DoneFlags& done, std::span<const Clue> groups, MaskGrid& grid,
                               std::string_view name) {
    const bool extraMoves = EngineParam::extra_moves;
    for (int line = 0; line < std::ssize(grid); ++line) {
        if (done[line]) continue;
        Logger::get().logRow(name, line);
        ++effort_.lineSolves;

        // With extra moves, a merge before and after each open line passes its findings on at
        // once, at the price of two walks over the whole grid. Otherwise the columns see the rows'
        // findings only after the sweep.
        if (extraMoves && !UpdateCellValues()) return false;
        if (!solver.UpdateState(groups[line], grid[line])) return false;
        // Judged by the line's own result. A line that only a later merge settles stays open, so
        // the next sweep still tests it against its clue.
        done[line] = isDetermined(grid[line]);
        if (extraMoves && !UpdateCellValues()) return false;
    }
    return true;
}

std::optional<std::uint64_t> Puzzle::UpdateCellValues() {
    std::uint64_t sum = 0;
    for (int row = 0; row < state_.rows; ++row) {
        for (int col = 0; col < state_.cols; ++col) {
            CellMask& inRow = state_.rowGrid[row][col];
            CellMask& inColumn = state_.colGrid[col][row];
            // A row mask of 3 and a column mask of 6 leave 2, which settles the cell as colour 1;
            // masks of 1 and 2 leave nothing.
            const CellMask merged = inRow & inColumn;
            inRow = inColumn = merged;
            // Finished lines are not looked at again, so only the merge can notice that two of them disagree.
            if (merged == 0) return std::nullopt;
            sum += merged;
        }
    }
    return sum;
}

void Puzzle::findHintResult(const Picture& known, const DoneLines& doneBefore, const DoneLines& doneNow,
                            std::time_t seed, std::vector<HintResult>& hints) const {
    std::vector<HintResult> fromOpenLines;
    std::vector<int> knownLine;
    const auto collect = [&](LineType type) {
        const auto grid = type == LineType::Row ? &Config::rowGrid : &Config::colGrid;
        const auto flags = type == LineType::Row ? &DoneLines::rows : &DoneLines::cols;
        for (int line = 0; line < std::ssize(state_.*grid); ++line) {
            // The sweep did not look at lines that were finished before it, so they have nothing
            // new to tell.
            if ((doneBefore.*flags)[line]) continue;
            knownLine.clear();
            for (int i = 0; i < std::ssize((state_.*grid)[line]); ++i)
                knownLine.push_back(type == LineType::Row ? known[line][i] : known[i][line]);
            const auto runs = findDifference(type, line, state_.colors, knownLine, (state_.*grid)[line]);
            auto& list = (doneNow.*flags)[line] ? hints : fromOpenLines;
            list.insert(list.end(), runs.begin(), runs.end());
        }
    };
    // The order holds within each part of the list. With rows first, a completed row 2 and column
    // 1 come before a row 0 that is still open.
    const bool rowsFirst = rowsComeFirst(seed);
    collect(rowsFirst ? LineType::Row : LineType::Column);
    collect(rowsFirst ? LineType::Column : LineType::Row);
    hints.insert(hints.end(), fromOpenLines.begin(), fromOpenLines.end());
}

}  // namespace pixtarn::solver

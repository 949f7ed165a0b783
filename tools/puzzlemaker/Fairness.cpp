/*
 * Runs the solver on the clues of a finished picture and reports the cells it leaves open. Success
 * gives an empty list; otherwise the solver's partial state is searched.
 */
#include "puzzlemaker/Fairness.h"

#include <bit>
#include <stdexcept>

#include "solver/Puzzle.h"

namespace pixtarn::maker {

std::vector<Position> undecidedCells(const Cells& cells) {
    solver::Picture solution;
    for (int row = 0; row < cells.rows; ++row) solution.emplace_back(&cells.at(row, 0), &cells.at(row, 0) + cells.cols);

    solver::Puzzle puzzle;
    if (puzzle.solveColorOldPuzzle(solver::configOf(solution))) return {};

    std::vector<Position> undecided;
    const solver::MaskGrid& known = puzzle.state().rowGrid;
    for (int row = 0; row < static_cast<int>(known.size()); ++row) {
        for (int col = 0; col < cells.cols; ++col) {
            // A single bit means one possibility is left, so the cell is settled.
            if (!std::has_single_bit(known[row][col])) undecided.push_back({row, col});
        }
    }
    // Failure without an open cell is no ambiguity, and an empty list would pass for fair.
    if (undecided.empty()) throw std::runtime_error("the solver refuses a grid of this size");
    return undecided;
}

}  // namespace pixtarn::maker

#pragma once

#include <stdexcept>

#include "play/board/BoardLayer.h"
#include "play/toolbar/ColorBar.h"
#include "support/Driver.h"

// Plays the board that a driver shows, by real touches. Link pixtarn_board to use it.

namespace pixtarn {

/// Throws when no board is shown.
[[nodiscard]] inline BoardLayer& shownBoard(const Driver& driver) {
    auto* board = driver.find<BoardLayer>();
    if (!board) throw std::runtime_error("No board is shown");
    return *board;
}

/// The middle of a cell on the screen, at any zoom. A zoomed board may have it scrolled out of view.
[[nodiscard]] inline Point cellPoint(const BoardLayer& board, Cell cell) {
    return board.cellAt(cell).screenBox().center();
}

/// In the touch layout this applies the chosen tool; in the others it moves the selection.
inline void tapCell(Driver& driver, Cell cell) {
    driver.tap(cellPoint(shownBoard(driver), cell));
}

/// Taps a swatch of the colour bar.
inline void pickColor(Driver& driver, int index) {
    driver.tap(*driver.find<ColorBar>()->children().at(index));
}

/// The cells of the picture that are not yet filled rightly, row by row.
[[nodiscard]] inline std::vector<Cell> missingFills(const BoardLayer& board) {
    const PuzzleItem& puzzle = *board.puzzle();
    std::vector<Cell> missing;
    for (int row = 0; row < puzzle.rows; ++row) {
        for (int col = 0; col < puzzle.cols; ++col) {
            const Cell cell{col, row};
            if (puzzle.solution[row][col] > 0 && !board.cellAt(cell).isCorrectCell()) missing.push_back(cell);
        }
    }
    return missing;
}

/// Makes the missing fills, in the touch layout and unzoomed, except for the last `leftOut` ones. Fills that do not
/// belong to the picture are left alone.
inline void solveShownPuzzle(Driver& driver, std::size_t leftOut = 0) {
    const BoardLayer& board = shownBoard(driver);
    const PuzzleItem& puzzle = *board.puzzle();
    std::vector<Cell> missing = missingFills(board);
    missing.resize(missing.size() - std::min(leftOut, missing.size()));

    if (driver.showsImage("tb-block.png")) driver.tapImage("tb-block.png");
    int color = -1;
    for (const Cell cell : missing) {
        const int wanted = rightMark(puzzle, cell).index;
        if (puzzle.type == PuzzleTypeColor && wanted != color) pickColor(driver, color = wanted);
        driver.tap(cellPoint(board, cell));
    }
}

}  // namespace pixtarn

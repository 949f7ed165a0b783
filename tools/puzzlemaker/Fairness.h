#pragma once

#include <vector>

#include "puzzlemaker/Picture.h"

namespace pixtarn::maker {

struct Position {
    int row = 0;
    int col = 0;
};

/// The cells that line logic cannot settle from the picture's clues. A puzzle is fair when there are none.
[[nodiscard]] std::vector<Position> undecidedCells(const Cells& cells);

}  // namespace pixtarn::maker

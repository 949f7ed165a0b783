#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzlemaker/Colour.h"
#include "puzzlemaker/Grid.h"

namespace pixtarn::maker {

/// 0 is blank; k is palette entry k - 1, and 1 is the only ink of a black-and-white picture.
using Ink = std::uint8_t;
using Cells = Grid<Ink>;

inline constexpr Ink kBlank = 0;
inline constexpr int kMaxColours = 8;
/// In one clue line: as many as the board has room for.
inline constexpr int kMostNumbers = 16;

/// The solution of one puzzle.
struct Picture {
    std::string name;
    std::string origin;  ///< "source:glyph" or "drawing:name", for the sheets and the blind key; never shipped.
    Cells cells;
    std::vector<Rgb> palette;  ///< Empty for black-and-white.

    [[nodiscard]] bool isColour() const { return !palette.empty(); }
    [[nodiscard]] int longerSide() const { return std::max(cells.rows, cells.cols); }
};

/// One clue number.
struct Run {
    int length = 0;
    Ink ink = kBlank;
};

/// The runs of every row. Those of the columns are the runs of the transposed cells.
[[nodiscard]] std::vector<std::vector<Run>> runsOfRows(const Cells& cells);

/// How many numbers the longest clue line of rows and columns has.
[[nodiscard]] std::size_t longestClue(const Cells& cells);

/// The line of text that the game parses, without a name in front.
[[nodiscard]] std::string recordOf(const Picture& picture);

}  // namespace pixtarn::maker

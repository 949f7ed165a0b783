#pragma once

#include <optional>
#include <span>
#include <string>

#include "play/puzzle/PuzzleItem.h"

namespace pixtarn {

/// A place on the grid. Row 0 is the top one.
struct Cell {
    int col = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

enum CellType { CellTypeEmpty, CellTypeBlock, CellTypeX };

/// The fill of a black-and-white puzzle.
inline constexpr Color kInkColor{79, 85, 111};

/// What stands in a cell. Only a fill has a palette index (0 in black-and-white) and a colour.
struct Mark {
    CellType type = CellTypeEmpty;
    int index = -1;
    Color color;

    [[nodiscard]] static constexpr Mark empty() { return {}; }
    [[nodiscard]] static constexpr Mark cross() { return {CellTypeX, -1, {}}; }
    [[nodiscard]] static constexpr Mark fill(int index = 0, Color color = kInkColor) {
        return {CellTypeBlock, index, color};
    }

    [[nodiscard]] constexpr bool isEmpty() const { return type == CellTypeEmpty; }
    [[nodiscard]] constexpr bool isFill() const { return type == CellTypeBlock; }
    [[nodiscard]] constexpr bool isCross() const { return type == CellTypeX; }
    /// Whether a player could not tell the two apart.
    [[nodiscard]] constexpr bool looksLike(const Mark& other) const {
        return type == other.type && color == other.color;
    }
    bool operator==(const Mark&) const = default;
};

/// The fill with a palette entry, or nothing for an index that such a puzzle does not have.
[[nodiscard]] std::optional<Mark> fillMark(PuzzleType type, std::span<const Color> palette, int index);

/// The mark that solves a cell: its fill, or an X where the picture is blank.
[[nodiscard]] Mark rightMark(const PuzzleItem& puzzle, Cell cell);

/// An empty cell is never wrong.
[[nodiscard]] constexpr bool isWrongMark(const Mark& mark, const Mark& right) {
    return !mark.isEmpty() && !mark.looksLike(right);
}

/// A board as it is saved: a value for each cell, -2 for empty, -1 for an X, else the palette index, joined by spaces.
/// A board without any mark gives an empty text.
[[nodiscard]] std::string progressText(std::span<const Mark> marks);
/// The mark for one value of that text. A fill that the puzzle does not have leaves the cell empty.
[[nodiscard]] Mark markFromProgress(const PuzzleItem& puzzle, const std::string& value);

}  // namespace pixtarn

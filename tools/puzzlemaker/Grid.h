/*
 * Holds a rectangle of values in one vector and derives changed copies through `generate`, leaving
 * the source as it was.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace pixtarn::maker {

/// A rectangle of values, stored row by row from the top left.
template <typename T>
struct Grid {
    int rows = 0;
    int cols = 0;
    std::vector<T> values;

    Grid() = default;
    Grid(int rowCount, int colCount, const T& value = {})
        : rows(rowCount), cols(colCount), values(static_cast<std::size_t>(rowCount) * colCount, value) {}

    // Does not check the range; ask `contains` first where a position may lie outside. The cast
    // makes the product a `size_t`, not an `int`.
    [[nodiscard]] T& at(int row, int col) { return values[static_cast<std::size_t>(row) * cols + col]; }
    [[nodiscard]] const T& at(int row, int col) const { return values[static_cast<std::size_t>(row) * cols + col]; }
    [[nodiscard]] bool contains(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }

    /// The grid whose values are `valueAt(row, col)`.
    template <typename Function>
    [[nodiscard]] static Grid generate(int rowCount, int colCount, Function valueAt) {
        // `T` needs a default value, which `valueAt` then replaces, row by row and from left to
        // right.
        Grid grid(rowCount, colCount);
        for (int row = 0; row < rowCount; ++row) {
            for (int col = 0; col < colCount; ++col) grid.at(row, col) = valueAt(row, col);
        }
        return grid;
    }

    [[nodiscard]] Grid transposed() const {
        // A 2 by 3 grid becomes 3 by 2, where (2, 1) holds the old (1, 2).
        return generate(cols, rows, [this](int row, int col) { return at(col, row); });
    }

    /// Left and right exchanged.
    [[nodiscard]] Grid mirrored() const {
        return generate(rows, cols, [this](int row, int col) { return at(row, cols - 1 - col); });
    }

    // Compares the sides too, so 2 by 3 and 3 by 2 differ even with equal values.
    friend bool operator==(const Grid&, const Grid&) = default;
};

}  // namespace pixtarn::maker

#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

/// The solver's vocabulary: cells, groups and lines.
namespace pixtarn::solver {

/// The colours that a cell can still take: bit 0 is the background, bit k is colour k.
using CellMask = std::uint32_t;

inline constexpr CellMask kBackground = 1;

/// The most colours that a mask holds, the background included.
inline constexpr int kMaxColors = 31;

/// The most cells, and the most groups, of one line. It bounds the memory and the stack that any input can ask for.
inline constexpr int kMaxLineLength = 1024;

/// One clue number: a run of `count` cells of one colour.
struct Group {
    int count = 0;
    int color = 1;

    bool operator==(const Group&) const = default;
};

/// The groups of one line, from the left or from the top.
using Clue = std::vector<Group>;
using MaskGrid = std::vector<std::vector<CellMask>>;

/// A colour index for every cell, as [row][column]; 0 is the background.
using Picture = std::vector<std::vector<int>>;

constexpr CellMask maskOf(int color) {
    return CellMask{1} << color;
}

/// The mask of a cell about which nothing is known.
constexpr CellMask allColors(int colorCount) {
    return maskOf(std::clamp(colorCount, 0, kMaxColors)) - 1;
}

constexpr bool isDetermined(CellMask cell) {
    return cell != 0 && (cell & (cell - 1)) == 0;
}

constexpr bool isDetermined(std::span<const CellMask> line) {
    for (const CellMask cell : line) {
        if (!isDetermined(cell)) return false;
    }
    return true;
}

/// Groups of one colour need a background cell between them; groups of different colours may touch.
constexpr bool needsGapAfter(std::span<const Group> groups, std::size_t index) {
    return index + 1 < groups.size() && groups[index + 1].color == groups[index].color;
}

}  // namespace pixtarn::solver

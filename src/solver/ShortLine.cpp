#include "solver/ShortLine.h"

#include <array>
#include <bit>

namespace pixtarn::solver {
namespace {

/// Bit p stands for cell p, or for the place just before it. The line's end is a position too.
using Positions = std::uint64_t;
using PositionsByColor = std::array<Positions, kMaxColors>;

constexpr int kWordBits = 64;

/// `from`, and every position to its right that only `passable` cells separate from it.
Positions spreadRight(Positions from, Positions passable) {
    // The carry of the addition runs along each stretch of passable cells.
    return from | (((from & passable) + passable) ^ passable);
}

Positions spreadLeft(Positions from, Positions passable) {
    for (int step = 1; step < kWordBits; step *= 2) {
        from |= passable & (from >> step);
        passable &= passable >> step;
    }
    return from;
}

/// The positions at which `count` of `cells` follow one another.
Positions runStarts(Positions cells, int count) {
    for (int length = 1; length < count; length *= 2) cells &= cells >> std::min(length, count - length);
    return cells;
}

/// The cells covered by runs of `count` cells that begin at `starts`.
Positions runCells(Positions starts, int count) {
    for (int length = 1; length < count; length *= 2) starts |= starts << std::min(length, count - length);
    return starts;
}

template <typename Visit>
void forEachBit(std::uint64_t bits, Visit visit) {
    for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

Positions cellsAllowing(std::span<const CellMask> cells, int color) {
    Positions found = 0;
    for (std::size_t i = cells.size(); i-- > 0;) found = found * 2 + ((cells[i] >> color) & 1);
    return found;
}

/// Fills `possible` with the cells that each colour takes in some placement; false when there is no placement.
bool findPlacements(std::span<const Group> groups, int length, const PositionsByColor& allowed,
                    PositionsByColor& possible) {
    const Positions blank = allowed[0];
    const Positions end = Positions{1} << length;
    const auto stride = [&](std::size_t g) { return groups[g].count + (needsGapAfter(groups, g) ? 1 : 0); };

    // Rightwards: the positions that the groups before g can lead to, and those of them where g itself fits.
    std::array<Positions, kWordBits> reached;
    std::array<Positions, kWordBits> starts;
    reached[0] = spreadRight(1, blank);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto [count, color] = groups[g];
        if (count > length) return false;
        starts[g] = reached[g] & runStarts(allowed[color], count);
        if (needsGapAfter(groups, g)) starts[g] &= blank >> count;
        if (starts[g] == 0) return false;
        reached[g + 1] = spreadRight(starts[g] << stride(g), blank);
    }
    if ((reached[groups.size()] & end) == 0) return false;

    // Leftwards: keep what also leads to the line's end.
    Positions onward = end;
    for (std::size_t g = groups.size();;) {
        const Positions live = spreadLeft(onward, blank) & reached[g];
        possible[0] |= live & (live >> 1) & blank;
        if (g-- == 0) return true;
        const auto [count, color] = groups[g];
        onward = starts[g] & (live >> stride(g));
        possible[color] |= runCells(onward, count);
        if (needsGapAfter(groups, g)) possible[0] |= onward << count;
    }
}

}  // namespace

bool isShortLine(std::span<const Group> groups, std::span<const CellMask> cells) {
    return cells.size() < kWordBits && groups.size() < kWordBits &&
           std::ranges::all_of(groups, [](Group group) { return group.count > 0; });
}

bool solveShortLine(std::span<const Group> groups, std::span<CellMask> cells) {
    CellMask usedColors = kBackground;
    for (const Group& group : groups) usedColors |= maskOf(group.color);

    PositionsByColor allowed{};
    PositionsByColor possible{};
    forEachBit(usedColors, [&](int color) { allowed[color] = cellsAllowing(cells, color); });
    if (!findPlacements(groups, static_cast<int>(cells.size()), allowed, possible)) return false;

    for (CellMask& cell : cells) cell &= usedColors;
    forEachBit(usedColors, [&](int color) {
        forEachBit(allowed[color] & ~possible[color], [&](int position) { cells[position] &= ~maskOf(color); });
    });
    return true;
}

}  // namespace pixtarn::solver

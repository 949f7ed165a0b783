/*
 * Compares the two ways of narrowing a line, UpdateState and CanFill, with each other and, for
 * short lines, with a plain enumeration. A cell is a mask with one bit for each colour that is
 * still possible. The short lines are covered exhaustively for their clues, the long ones by
 * random samples, and odd clues and wrong sizes by fixed cases.
 */
#include <climits>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "solver/Config.h"
#include "solver/OneLineSolver.h"

namespace pixtarn::solver {
namespace {

using Cells = std::vector<CellMask>;
using Colors = std::vector<int>;

/// The narrowed line; empty for a contradiction, which must leave the cells alone.
Cells narrow(OneLineSolver& solver, const Clue& clue, const Cells& known) {
    Cells cells = known;
    if (solver.UpdateState(clue, cells)) return cells;
    EXPECT_EQ(cells, known);
    return {};
}

Cells narrowByRecursion(OneLineSolver& solver, const Clue& clue, const Cells& known) {
    if (!solver.CanFill(clue, known, 0, 0)) return {};
    // The solver's mask is sized for the longest line it was prepared for, so only the part for
    // this line is taken. It is copied before another call can change it.
    const auto mask = solver.mask().first(known.size());
    return {mask.begin(), mask.end()};
}

/// Every colouring of a line, filed under its clue.
std::vector<std::pair<Clue, std::vector<Colors>>> allColorings(int length, int colorCount) {
    std::map<std::vector<int>, std::pair<Clue, std::vector<Colors>>> byClue;
    Colors line(length);
    // Counts through the lines like a number whose first cell changes fastest: two cells in two
    // colours run 00, 10, 01, 11. The carry reaches the full length only after the last line, when
    // every cell has wrapped to 0.
    for (int carry = 0; carry < length;) {
        const Clue clue = clueOf(line);
        std::vector<int> key;
        // The colour is smaller than colorCount, so two different groups never share a number.
        for (const Group& group : clue) key.push_back(group.count * colorCount + group.color);
        byClue[key].first = clue;
        byClue[key].second.push_back(line);
        for (carry = 0; carry < length && ++line[carry] == colorCount; ++carry) line[carry] = 0;
    }
    std::vector<std::pair<Clue, std::vector<Colors>>> result;
    for (auto& entry : byClue) result.push_back(std::move(entry.second));
    return result;
}

Cells unionOfAgreeing(const std::vector<Colors>& colorings, const Cells& known) {
    Cells all;
    for (const Colors& line : colorings) {
        // A line counts only if every cell's colour is still allowed by the known mask.
        if (!std::ranges::equal(line, known, [](int color, CellMask cell) { return (cell >> color & 1) != 0; }))
            continue;
        // Sized only once a line agrees. If none does, the result stays empty, which is also how
        // narrow reports a contradiction.
        all.resize(known.size());
        for (std::size_t i = 0; i < line.size(); ++i) all[i] |= maskOf(line[i]);
    }
    return all;
}

TEST(OneLineSolver, FindsTheUnionOfAllPlacements) {
    // The fixed seed repeats the same cases on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    // The lengths keep the enumeration small: at most 2048, 2187 and 1024 lines.
    for (const auto& [colorCount, longest] : {std::pair{2, 11}, {3, 7}, {4, 5}}) {
        // One solver serves all lengths and clues of a colour count, so anything left over from an
        // earlier call would show.
        OneLineSolver solver;
        ASSERT_TRUE(solver.Init(longest, colorCount));
        for (int length = 1; length <= longest; ++length) {
            for (const auto& [clue, colorings] : allColorings(length, colorCount)) {
                Cells known(length, allColors(colorCount));
                for (int round = 0; round < 6; ++round) {
                    const Cells expected = unionOfAgreeing(colorings, known);
                    ASSERT_EQ(narrow(solver, clue, known), expected);
                    ASSERT_EQ(narrowByRecursion(solver, clue, known), expected);
                    // The mask is at least 1, so no cell is left without a colour, though the line
                    // as a whole may become impossible.
                    known[random() % length] = 1 + random() % allColors(colorCount);
                }
            }
        }
    }
}

TEST(OneLineSolver, BothMethodsAgreeAroundTheWordSize) {
    std::mt19937 random(2);
    OneLineSolver solver;
    ASSERT_TRUE(solver.Init(70, kMaxColors));
    for (int round = 0; round < 1500; ++round) {
        const int colorCount = round % 2 == 0 ? 2 : kMaxColors;
        const unsigned meanRun = 1 + round % 41;
        // Lengths run from 58 to 66, on both sides of a 64-bit word.
        Colors line(58 + round % 9);
        Cells known;
        for (int color = 1; int& cell : line) {
            // A new colour is drawn once in meanRun cells on average, so the groups range from
            // single cells to runs of about forty.
            if (random() % meanRun == 0) color = static_cast<int>(random() % colorCount);
            cell = color;
            known.push_back(random() % 6 == 0 ? maskOf(color) : allColors(colorCount));
        }
        const bool spoilt = round % 5 == 0;
        if (spoilt) known[random() % known.size()] = kBackground;

        const Cells cells = narrow(solver, clueOf(line), known);
        ASSERT_EQ(cells, narrowByRecursion(solver, clueOf(line), known));
        // An unspoilt line can always be filled, at least by the line it was made from. For a
        // spoilt one only the agreement of both methods is asked.
        ASSERT_TRUE(spoilt || !cells.empty());
    }
}

TEST(OneLineSolver, OddClues) {
    // A group of zero cells takes no room, yet its colour must still be valid: {0, 3} is refused
    // with three colours. The INT_MAX counts would overflow a plain sum of lengths.
    const struct {
        const char* what;
        Clue clue;
        Cells expected;
    } cases[] = {
        {"no groups", {}, {1, 1, 1}},
        {"a zero", {{0, 1}}, {1, 1, 1}},
        {"more zeros than cells", {{0, 1}, {0, 2}, {0, 1}, {0, 2}, {3, 1}}, {2, 2, 2}},
        {"a group of the background colour", {{2, 0}, {1, 2}}, {1, 1, 4}},
        {"too long", {{2, 1}, {1, 1}}, {}},
        {"far too long", {{1, 1}, {INT_MAX, 2}}, {}},
        {"far too long after a zero", {{0, 1}, {INT_MAX, 2}}, {}},
        {"negative count", {{-1, 1}}, {}},
        {"negative colour", {{1, -1}}, {}},
        {"colour beyond the list", {{0, 3}}, {}},
        {"colour beyond the mask", {{1, 40}}, {}},
    };
    OneLineSolver solver;
    // The third argument makes room for five groups, more than a line of three cells would need,
    // for the clue with four zeros.
    ASSERT_TRUE(solver.Init(3, 3, 5));
    for (const auto& [what, clue, expected] : cases) EXPECT_EQ(narrow(solver, clue, {7, 7, 7}), expected) << what;
}

TEST(OneLineSolver, RefusesWhatItIsNotSizedFor) {
    OneLineSolver solver;
    EXPECT_FALSE(solver.Init(5, kMaxColors + 1));
    EXPECT_FALSE(solver.Init(INT_MAX, 2));
    EXPECT_FALSE(solver.Init(5, 2, INT_MAX));

    ASSERT_TRUE(solver.Init(2, 3));
    // The line has three cells but the solver was prepared for two, so it is refused although the
    // clue itself could be met.
    EXPECT_EQ(narrow(solver, {{0, 1}}, {7, 7, 7}), Cells{});
    // Without a third argument, three groups are too many for two cells, even if all of them are
    // zeros.
    EXPECT_EQ(narrow(solver, {{0, 1}, {0, 2}, {0, 1}}, {7, 7}), Cells{});
}

}  // namespace
}  // namespace pixtarn::solver

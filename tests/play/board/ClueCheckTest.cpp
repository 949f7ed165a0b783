#include <gtest/gtest.h>

#include "play/board/ClueCheck.h"
#include "support/BoardRig.h"

namespace pixtarn {
namespace {

struct LineCase {
    std::string solution;
    std::string marks;  ///< As the solution, with "x" for an X.
    std::string withAutoCheck;
    std::string without;  ///< For each number, "+" when it is done.
};

std::string judge(const LineCase& line, bool autoCheck) {
    const auto puzzle = drawnPuzzle({line.solution});
    ClueLine state;
    for (int col = 0; col < puzzle->cols; ++col) {
        state.solution.push_back(rightMark(*puzzle, {col, 0}));
        const char sign = line.marks.at(col);
        const int value = sign == '.' ? -2 : sign == 'x' ? -1 : sign == '#' ? 0 : sign - '1';
        state.marks.push_back(markFromProgress(*puzzle, std::to_string(value)));
    }
    for (const NoteNumberItem& number : puzzle->rowClues[0].items) state.numbers.push_back(number.count);

    std::string result;
    const auto check = puzzle->type == PuzzleTypeBlack ? checkLineBlack_Brisko : checkLineColor;
    for (const bool done : check(state, autoCheck)) result += done ? '+' : '-';
    return result;
}

void expectJudgements(const std::vector<LineCase>& lines) {
    for (const LineCase& line : lines) {
        EXPECT_EQ(judge(line, true), line.withAutoCheck) << line.solution << " as " << line.marks;
        EXPECT_EQ(judge(line, false), line.without) << line.solution << " as " << line.marks;
    }
}

TEST(ClueCheck, BlackAndWhite) {
    expectJudgements({
        {"###.#.", "###.#.", "++", "++"},
        {"###.#.", "###x#x", "++", "++"},
        {"###.#.", "###..#", "++", "--"},  // The right lengths in other places.
        {"###.#.", "###...", "+-", "--"},
        {"###.#.", "##....", "--", "--"},
        {"###.#.", "....#x", "-+", "--"},
        {"###.#.", "xxxxxx", "--", "--"},
        {"#...#", "xx#..", "+-", "--"},
        {"#...#", "..#..", "--", "--"},
        {"#...#", "xx#xx", "+-", "--"},  // One run serves one number, and the left end comes first.
        {"#.##.#.###", "#x##...###", "++-+", "----"},
        {"#.##.#.###", "#.##.#....", "+---", "----"},
        {"#.##.#.###", "##...#x###", "--++", "----"},  // The right end goes on after the left has stopped.
        {"#.#..", "#x#x#", "++", "--"},
        {".....", ".....", "-", "-"},
        {".....", "x#xxx", "-", "-"},
    });
}

TEST(ClueCheck, Colour) {
    expectJudgements({
        {"112.2.", "112x2.", "+++", "+++"},
        {"112.2.", "11..1.", "+--", "---"},
        {"112.2.", "..2...", "-+-", "---"},
        {"112.2.", "222.2.", "--+", "---"},
        {"112.2.", ".112.2", "---", "---"},  // The right runs in other places.
        {"112.2.", "112.21", "---", "---"},  // A run too many.
    });
}

}  // namespace
}  // namespace pixtarn

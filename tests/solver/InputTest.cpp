/*
 * Checks the readers that turn records, dictionaries and puzzle files into a configuration, and
 * the entry points that solve one. Valid input is followed to its clues, colours and sometimes the
 * solved grid; malformed input must be refused without a configuration. EngineParam::black is
 * shared by the whole program, so the entry point tests set it where they depend on it.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "solver/ConfigReaders.h"
#include "solver/EngineParam.h"
#include "solver/EntryPoints.h"
#include "solver/Puzzle.h"

namespace pixtarn::solver {
namespace {

using testing::ElementsAre;
using Clues = std::vector<Clue>;

constexpr Rgb kRed{255, 0, 0};

TEST(ParseColor, TakesOnlyTheSevenCharacterForm) {
    EXPECT_EQ(Puzzle::ParseColor("#ABcdEF"), (Rgb{171, 205, 239}));
    // Text of another form counts as black. Once the form is right, a bad digit gives no colour at
    // all.
    for (const char* otherForm : {"ABCDEF", "#ABC", "0ABCDEF", ""}) EXPECT_EQ(Puzzle::ParseColor(otherForm), kBlack);
    for (const char* badDigits : {"#12345g", "#-12345", "#12 456"}) EXPECT_FALSE(Puzzle::ParseColor(badDigits));
}

TEST(BlackRecord, IsReadAndSolved) {
    // The fields are name, rows, columns, row clues and column clues. The empty field is dropped
    // and the last one ignored. Commas separate lines and spaces separate groups.
    const auto config = readBlackPuzzleConfigFromString("gate;3;;3;3,0,1 1;1 1,1,1 1;ignored");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->rowGroups, (Clues{{{3, 1}}, {{0, 1}}, {{1, 1}, {1, 1}}}));
    EXPECT_THAT(config->colors, ElementsAre(kWhite, kBlack));
    EXPECT_TRUE(config->rowGrid.empty());

    Picture grid;
    EXPECT_TRUE(Puzzle().solveBlackPuzzle(*config, grid));
    EXPECT_EQ(grid, (Picture{{1, 1, 1}, {0, 0, 0}, {1, 0, 1}}));
}

TEST(BlackRecord, MalformedOnesAreRefused) {
    // The sizes must match the number of lines: two rows with one clue are refused, and so are two
    // column clues for one column.
    for (const char* text :
         {"", "n;1;1;1", "n;0;1;,;1", "n;-1;1;1;1", "n;2;1;1;1", "n;1;1;1;1,1", "n;2000000000;1;1;1"}) {
        EXPECT_FALSE(readBlackPuzzleConfigFromString(text)) << text;
    }
}

TEST(ColorRecord, NamesEachColourByItsFirstEntryAndPadsMissingLines) {
    // Groups are pairs of count and colour, and colours move up by one because white is put first.
    // "1 1" means the second red and becomes the first, 1; "2 2" is white and becomes 0, as does
    // -1. The single 5 has no colour and is dropped, and so is "9 9", which belongs to a second
    // column.
    const auto config = readColorPuzzleConfigFromString("n;3;1;#ff0000 #ff0000 #ffffff odd;1 1 2 2 3 -1,4 3 5;1 0,9 9");
    ASSERT_TRUE(config);
    EXPECT_THAT(config->colors, ElementsAre(kWhite, kRed, kRed, kWhite, kBlack));
    EXPECT_EQ(config->rowGroups, (Clues{{{1, 1}, {2, 0}, {3, 0}}, {{4, 4}}, {}}));
    EXPECT_EQ(config->colGroups, (Clues{{{1, 1}}}));
    // Five colours are open in each of the three cells, which makes the mask 31.
    EXPECT_EQ(config->colGrid, (MaskGrid{{31, 31, 31}}));
}

TEST(ColorRecord, MalformedOnesAreRefused) {
    // Colour -1 is the lowest allowed, so -2 is refused. 2147483647 can't be raised by one without
    // overflowing.
    for (const char* text : {"", "n;1;1;#ff0000;1 0", "n;1;0;#ff0000;1 0;1 0", "n;1;1; ;1 -1;1 -1",
                             "n;1;1;#ff00zz;1 0;1 0", "n;1;1;#ff0000;1 1;1 0", "n;1;1;#ff0000;1 0;1 -2",
                             "n;1;1;#ff0000;1 2147483647;1 0", "n;2000000000;2000000000;#ff0000;1 0;1 0"}) {
        EXPECT_FALSE(readColorPuzzleConfigFromString(text)) << text;
    }
}

TEST(Dictionary, GivesHintsAndNeedsAllThreeEntries) {
    // The empty text and the empty Value both stand for a row without groups.
    const ValueMap dictionary = {{"o", ValueArray{"#0000ff", "#ff0000"}},
                                 {"r", ValueArray{"1 0 1 1", "", Value()}},
                                 {"c", ValueArray{"1 0", "1 1"}}};
    const auto config = readPuzzleConfigFromDictionary(dictionary);
    ASSERT_TRUE(config);
    std::vector<HintResult> hints;
    Picture grid;
    hintColorPuzzle(*config, hints, grid);
    EXPECT_EQ(grid, (Picture{{1, 2}, {0, 0}, {0, 0}}));
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[1].color, kRed);

    for (const auto& [key, value] : dictionary) {
        ValueMap partial = dictionary;
        partial.erase(key);
        EXPECT_FALSE(readPuzzleConfigFromDictionary(partial)) << key;
    }
}

TEST(PuzzleFile, ColourGroupsAreFoundByTheirChannels) {
    // A group names its colour by three channels: 255 0 0 is the second colour, so its index is 2.
    // Unknown channels give the background, and 511 must not be cut down to 255 and taken for red.
    std::istringstream file("2 #0000ff #ff0000\n1 2\n2  1 255 0 0  1 0 0 255\n1  1 9 9 9\n1  1 511 0 0");
    Puzzle puzzle;
    ASSERT_TRUE(puzzle.ReadColored(file));
    EXPECT_EQ(puzzle.state().rowGroups, (Clues{{{1, 2}, {1, 1}}}));
    EXPECT_EQ(puzzle.state().colGroups, (Clues{{{1, 0}}, {{1, 0}}}));
}

TEST(PuzzleFile, MalformedOnesAreRefused) {
    for (const char* text : {"", "1 1  1 1  1", "1 1  1 1  1 1x", "0 1  0", "1 1  -1  0", "2000000000 2000000000  0",
                             "1 1  2000000000 1"}) {
        std::istringstream file(text);
        EXPECT_FALSE(Puzzle().ReadBlack(file)) << text;
    }
    for (const char* text : {"-1  1 1  0  0", "2000000000 #ff0000", "1 #ff00zz  1 1  0  0", "0  1 1  0  1 1 255 0"}) {
        std::istringstream file(text);
        EXPECT_FALSE(Puzzle().ReadColored(file)) << text;
    }
    EXPECT_FALSE(Puzzle().Solve("no/such/file"));
}

TEST(EntryPoints, TheSampleIsSolvedOnlyAsBlackAndWhite) {
    EXPECT_TRUE(solveBlack());
    EngineParam::black = false;
    EXPECT_FALSE(Puzzle().Solve(std::string(build::kSolverSample)));
}

TEST(EntryPoints, TimedSolveReportsAGuessAsMinusOne) {
    // Set to true so that the expectation below shows the timed solve switching it off.
    EngineParam::black = true;
    EXPECT_GE(solvePa2ColorPuzzle(configOf({{1, 2}, {0, 1}})), 0);
    EXPECT_FALSE(EngineParam::black);
    // One cell in each row and column fits both diagonals, so lines alone can't decide this
    // puzzle.
    EXPECT_EQ(solvePa2ColorPuzzle(configOf({{1, 0}, {0, 1}})), -1);
}

}  // namespace
}  // namespace pixtarn::solver

/*
 * Checks the solver and its hints by turning known pictures into clues with configOf and comparing
 * what comes back with the picture. The Puzzle tests cover solving, size limits, effort and the
 * refusal of bad configs; the Hints tests mostly replay hints onto a blank grid, which must end up
 * equal to the picture. In a picture 0 is blank and higher numbers are colours. A cell mask has
 * one bit for each of these values, so 1 is blank, 2 is colour 1 and 3 leaves both open.
 */
#include <climits>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "solver/EngineParam.h"
#include "solver/Puzzle.h"

namespace pixtarn::solver {
namespace {

using testing::ElementsAre;

const Picture kFace = {{0, 1, 0, 1, 0}, {0, 1, 0, 1, 0}, {1, 1, 1, 1, 1}, {1, 0, 1, 0, 1}, {1, 1, 1, 1, 1}};
const Picture kFlag = {{1, 2, 2, 0}, {1, 3, 3, 3}, {1, 0, 0, 0}};
const Picture kDiagonal = {{1, 0}, {0, 1}};

// The 9 occurs in none of the spoiled puzzles, so a grid that still holds it shows that a failed
// call wrote nothing. Each call gets a new Puzzle and so cannot lean on the state of the one
// before.
void expectEveryOperationFails(const Config& config) {
    Picture grid = {{9}};
    std::vector<HintResult> hints;
    EXPECT_FALSE(Puzzle().solveColorOldPuzzle(config));
    EXPECT_FALSE(Puzzle().solveBlackPuzzle(config, grid));
    EXPECT_FALSE(Puzzle().hintColorPuzzle(config, hints, grid));
    EXPECT_EQ(grid, Picture{{9}});
    EXPECT_TRUE(hints.empty());
}

TEST(Puzzle, SolvesTheKnownShareOfAllFourByFourPictures) {
    Puzzle puzzle;
    Picture picture(4, std::vector(4, 0));
    int solved = 0;
    for (int bits = 0; bits < 1 << 16; ++bits) {
        // Bit n is the cell at row n / 4 and column n % 4: bits = 33 has bits 0 and 5 set and
        // fills cells (0, 0) and (1, 1).
        for (int cell = 0; cell < 16; ++cell) picture[cell / 4][cell % 4] = bits >> cell & 1;
        Picture solution;
        // Pictures that cannot be settled are skipped, so only the exact total below notices when
        // the solver gets weaker.
        if (!puzzle.solveBlackPuzzle(configOf(picture), solution)) continue;
        ASSERT_EQ(solution, picture);
        ++solved;
    }
    EXPECT_EQ(solved, 51'234);
}

TEST(Puzzle, AppendsAColourSolutionToTheGrid) {
    Picture grid = {{9}};
    ASSERT_TRUE(Puzzle().solveColorPuzzle(configOf(kFlag), grid));
    EXPECT_THAT(grid, ElementsAre(std::vector{9}, kFlag[0], kFlag[1], kFlag[2]));
}

TEST(Puzzle, SolvesAtTheLimits) {
    const Picture manyColors = {{kMaxColors - 1, 0, 1}};
    Picture longLine = {std::vector(kMaxLineLength, 1)};
    // The colours alternate 2, 1, 2, 1, so each cell is a run of its own and the row's clue has as
    // many groups as the line has cells.
    for (int i = 0; i < kMaxLineLength; i += 2) longLine[0][i] = 2;
    for (const Picture& picture : {manyColors, longLine}) {
        Picture grid;
        EXPECT_TRUE(Puzzle().solveColorPuzzle(configOf(picture), grid));
        EXPECT_EQ(grid, picture);
    }

    Config manyGroups = configOf({{2}});
    // Each pair is a count and a colour. The three groups with count 0 take no room, so the single
    // cell still goes to the last one, colour 2.
    manyGroups.rowGroups = {{{0, 1}, {0, 2}, {0, 1}, {1, 2}}};
    EXPECT_TRUE(Puzzle().solveColorOldPuzzle(manyGroups));
}

// Both rows and the first two columns ask for one filled cell, so two mirrored pictures fit and
// those four cells stay at 3. Only the empty third column is settled.
TEST(Puzzle, LeavesAGuessUndecidedUnlessACellIsGiven) {
    Config config = configOf({{1, 0, 0}, {0, 1, 0}});
    Puzzle puzzle;
    EXPECT_FALSE(puzzle.solveColorOldPuzzle(config));
    EXPECT_EQ(puzzle.state().rowGrid, (MaskGrid{{3, 3, 1}, {3, 3, 1}}));
    EXPECT_EQ(puzzle.effort().sweeps, 2);
    EXPECT_EQ(puzzle.effort().lineSolves, 9);

    config.createMissingGrids();
    // Indexed by column first: this fills column 1 of row 0, which leaves row 1 only column 0.
    config.colGrid[1][0] = maskOf(1);
    Picture grid;
    EXPECT_TRUE(puzzle.solveBlackPuzzle(config, grid));
    EXPECT_EQ(grid, (Picture{{0, 1, 0}, {1, 0, 0}}));
}

TEST(Puzzle, ExtraMovesReachTheSameSolutionSooner) {
    Puzzle plain;
    Puzzle eager;
    ASSERT_TRUE(plain.solveColorOldPuzzle(configOf(kFace)));
    EngineParam::extra_moves = true;
    // The flag is static and outlives this test, so this must not be an ASSERT: returning early
    // would leave it on for later tests.
    EXPECT_TRUE(eager.solveColorOldPuzzle(configOf(kFace)));
    EngineParam::extra_moves = false;

    EXPECT_EQ(eager.state().rowGrid, plain.state().rowGrid);
    EXPECT_LT(eager.effort().lineSolves, plain.effort().lineSolves);
}

TEST(Puzzle, ContradictoryOrMalformedPuzzlesFailEveryOperation) {
    // Each entry spoils a valid puzzle of one filled cell. Where two fields belong together, as
    // the colour list and its count, both are changed so that only the intended rule is broken.
    const std::pair<const char*, void (*)(Config&)> faults[] = {
        {"row and column disagree", [](Config& c) { c.colGroups[0][0].count = 0; }},
        {"clue too long", [](Config& c) { c.rowGroups[0][0].count = 3; }},
        {"no rows", [](Config& c) { c.rows = 0; }},
        {"size without data", [](Config& c) { c.rows = c.cols = INT_MAX; }},
        {"missing clue", [](Config& c) { c.colGroups.clear(); }},
        {"surplus clue", [](Config& c) { c.rowGroups.emplace_back(); }},
        {"wide grid",
         [](Config& c) {
             c.rowGrid.assign(1, {3, 3});
         }},
        {"tall grid", [](Config& c) { c.colGrid.assign(2, {3}); }},
        {"missing colour", [](Config& c) { c.colors.pop_back(); }},
        {"too many colours", [](Config& c) { c.colors.resize(c.colorCount = kMaxColors + 1); }},
        {"endless clue", [](Config& c) { c.rowGroups[0].resize(100'000); }},
    };
    // The unspoiled puzzle must solve, or the failures below would say nothing about the faults.
    ASSERT_TRUE(Puzzle().solveColorOldPuzzle(configOf({{1}})));
    for (const auto& [what, spoil] : faults) {
        SCOPED_TRACE(what);
        Config config = configOf({{1}});
        spoil(config);
        expectEveryOperationFails(config);
    }
}

TEST(Hints, EachAddsToThePictureUntilItIsWhole) {
    for (const Picture& picture : {kFace, kFlag}) {
        std::vector<HintResult> hints;
        Picture grid = {{9}};
        ASSERT_TRUE(Puzzle().hintColorPuzzle(configOf(picture), hints, grid));
        EXPECT_EQ(grid, picture);

        Picture replayed(picture.size(), std::vector(picture[0].size(), 0));
        for (const HintResult& hint : hints) EXPECT_TRUE(paintHint(hint, replayed));
        EXPECT_EQ(replayed, picture);
    }
}

/// Random pictures of up to three colours that line logic solves, the same ones every run.
std::vector<Picture> lineSolvablePictures(int count, int colors) {
    std::mt19937 random(static_cast<std::uint32_t>(count * 31 + colors));
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    std::vector<Picture> pictures;
    // Solving appends to the grid it is given, so the solution is emptied after each try.
    for (Picture solution; std::ssize(pictures) < count; solution.clear()) {
        Picture picture(4 + below(7), std::vector(4 + below(7), 0));
        const int blanks = 1 + below(3);
        for (auto& row : picture) {
            // The draw is shifted so that `blanks` of its values end at 0 or below: with 2 colours
            // and 3 blanks, 0 to 4 becomes -2 to 2 and is clamped to 0, 0, 0, 1, 2.
            for (int& cell : row) cell = std::max(0, below(colors + blanks) - blanks + 1);
        }
        if (Puzzle().solveColorPuzzle(configOf(picture), solution)) pictures.push_back(std::move(picture));
    }
    return pictures;
}

TEST(Hints, TogetherTheyPaintEveryPictureThatLineLogicSolves) {
    // A cell here is settled only where its row's and its column's colours meet.
    std::vector<Picture> pictures = {
        {{2, 0, 2, 0, 1, 0, 1},
         {0, 1, 1, 2, 1, 0, 0},
         {2, 2, 2, 0, 2, 2, 0},
         {2, 2, 0, 1, 0, 1, 0},
         {0, 1, 0, 1, 2, 0, 2},
         {1, 2, 1, 2, 1, 0, 0}},
    };
    for (const int colors : {1, 2, 3}) {
        const std::vector<Picture> random = lineSolvablePictures(1500, colors);
        pictures.insert(pictures.end(), random.begin(), random.end());
    }
    for (const Picture& picture : pictures) {
        std::vector<HintResult> hints;
        Picture grid;
        ASSERT_TRUE(Puzzle().hintColorPuzzle(configOf(picture), hints, grid));
        Picture replayed(picture.size(), std::vector(picture[0].size(), 0));
        for (const HintResult& hint : hints) ASSERT_TRUE(paintHint(hint, replayed));
        ASSERT_EQ(replayed, picture) << testing::PrintToString(picture);
        ASSERT_EQ(grid, picture);
    }
}

// With one filled cell per line and two places for it, no cell is certain. The call still
// succeeds, and undecided cells read 0 like blank ones.
TEST(Hints, GettingStuckIsNoFailure) {
    std::vector<HintResult> hints;
    Picture grid;
    EXPECT_TRUE(Puzzle().hintColorPuzzle(configOf(kDiagonal), hints, grid));
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(grid, (Picture{{0, 0}, {0, 0}}));
}

TEST(Hints, CompletedLinesComeFirstAndTheSeedPicksTheOrientation) {
    Puzzle puzzle;
    ASSERT_TRUE(puzzle.solveColorOldPuzzle(configOf({{1, 1}, {1, 1}, {1, 1}})));
    const Picture known(3, std::vector(2, 0));
    // Row 2 was already done and gets no hint. Row 1 and column 1 are newly done and come first,
    // then row 0 and column 0. The seed only decides whether a row or a column leads each pair.
    const DoneLines before{.rows = {0, 0, 1}, .cols = {0, 0}};
    const DoneLines now{.rows = {0, 1, 1}, .cols = {0, 1}};

    std::set<std::string> orders;
    for (std::time_t seed = 0; seed < 20; ++seed) {
        std::vector<HintResult> hints;
        puzzle.findHintResult(known, before, now, seed, hints);
        std::string order;
        for (const HintResult& hint : hints)
            order += (hint.type == LineType::Row ? "r" : "c") + std::to_string(hint.line);
        orders.insert(order);
    }
    EXPECT_THAT(orders, ElementsAre("c1r1c0r0", "r1c1r0c0"));
}

TEST(Hints, ALineReportsOnlyItsNewRuns) {
    const Rgb red{255, 0, 0};
    const std::vector<Rgb> colors = {kWhite, kBlack, red};
    const std::vector<int> known = {1, 0, 0, 0, 1, 0, 1, 0};
    // Cells 0 and 1 are one run of colour 1; cell 1 is new, so the whole run is reported. Cell 2
    // is a new red run. Cell 3 is blank, cell 4 is already known, and cell 5 with mask 6 could
    // still be either colour, so none of them is reported. Cells 6 and 7 are red, but cell 6 is
    // known as colour 1 and cell 7 not at all, so their run is reported.
    const std::vector<CellMask> current = {2, 2, 4, 1, 2, 6, 4, 4};
    EXPECT_THAT(findDifference(LineType::Column, 5, colors, known, current),
                ElementsAre(HintResult{LineType::Column, 1, kBlack, 2, 5, 0, 1},
                            HintResult{LineType::Column, 2, red, 4, 5, 2, 2},
                            HintResult{LineType::Column, 2, red, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace pixtarn::solver

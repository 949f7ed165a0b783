/*
 * Pins down how a grid, its lines and its clue panels are fitted into a given area, with results
 * exact to the unit. Each test builds a puzzle, hands it with a width and a height to
 * BoardUtil::create, then reads the computed sizes or maps points to cells. No game is opened and
 * nothing is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "support/BoardRig.h"

namespace pixtarn {
namespace {

Ref<PuzzleItem> rabbit() {
    return drawnPuzzle({".#.#.", ".#.#.", "#####", "#.#.#", "#####"});
}

TEST(BoardGeometry, FitsASmallPuzzle) {
    // Width is the tight side: five cells of 184, two thick lines of 8 and four thin ones of 4
    // make 952, and the left panel's 185 brings the total to 1137.
    const auto util = BoardUtil::create(*rabbit(), 1140, 2280);
    EXPECT_EQ(util.leftUnits, 3);
    EXPECT_EQ(util.topUnits, 3);
    EXPECT_EQ(util.rowThickLines, 2);
    EXPECT_EQ(util.colThinLines, 4);
    EXPECT_EQ(util.cellSize, 184);
    EXPECT_EQ(util.noteSize, 60);
    EXPECT_EQ(util.boardSize, (Size{952, 952}));
    EXPECT_EQ(util.totalSize, (Size{1137, 1085}));
    EXPECT_EQ(util.getWorkBoardRect(), (Rect{185, 0, 952, 952}));
    // y grows upwards, so row 0 lies highest: 952 - 8 - 184 = 760.
    EXPECT_EQ(util.getCellPos(0, 0), (Point{193, 760}));
    EXPECT_EQ(util.getCellCenterPos(4, 4), (Point{1037, 100}));
    EXPECT_EQ(util.gridSize(204), (Size{1052, 1052}));
}

TEST(BoardGeometry, FitsAMediumPuzzleWhoseTwoDigitRowCluesTakeTwoUnits) {
    auto puzzle = patternPuzzle(15, 15);
    // The numbers 1, 1, 10, 1 count as 1 + 1 + 2 + 1 = 5 units of 30, so the left panel takes 150
    // plus a margin of 5.
    puzzle->rowClues.assign(15, {{{1, 0}, {1, 0}, {10, 0}, {1, 0}}});
    puzzle->columnClues.assign(15, {{{1, 0}, {1, 0}, {10, 0}, {1, 0}, {1, 0}}});
    const auto util = BoardUtil::create(*puzzle, 1440, 1800);
    EXPECT_EQ(util.cellSize, 80);
    EXPECT_EQ(util.noteSize, 30);
    EXPECT_EQ(util.boardSize, (Size{1280, 1280}));
    EXPECT_EQ(util.totalSize, (Size{1435, 1455}));
    EXPECT_EQ(util.getCellPos(5, 0).x - util.getCellPos(4, 0).x, 80 + kThickLine);
}

TEST(BoardGeometry, LimitsTheClueUnit) {
    const auto noteSize = [](int cols, int numbers) {
        auto puzzle = drawnPuzzle({std::string(cols, '.')});
        puzzle->rowClues[0].items.assign(numbers, {1, 0});
        return BoardUtil::create(*puzzle, 1440, 2000).noteSize;
    };
    EXPECT_EQ(noteSize(9, 1), 60);
    EXPECT_EQ(noteSize(10, 1), 50);
    EXPECT_EQ(noteSize(15, 1), 30);
    EXPECT_EQ(noteSize(20, 1), 25);
    EXPECT_EQ(noteSize(9, 5), 50) << "the panel's 250 units";
    // Fifteen numbers at 20 take 300 units; staying within 250 would need a size below 17.
    EXPECT_EQ(noteSize(30, 15), 20) << "readable, although the panel grows";
}

TEST(BoardGeometry, SizesStayPositiveInAnyArea) {
    for (const float side : {1440.0f, 10.0f, 0.0f, -500.0f}) {
        const auto util = BoardUtil::create(*patternPuzzle(200, 200), side, side);
        EXPECT_GE(util.cellSize, 1) << side;
        EXPECT_GE(util.noteSize, 1) << side;
    }
}

TEST(BoardGeometry, APositionOffTheGridGivesTheNearestCell) {
    const auto util = BoardUtil::create(*patternPuzzle(12, 7), 1440, 1800);
    EXPECT_EQ(util.getIndexPosFromPosition({-900, -3}, 1), (Cell{0, 6}));
    // 1e20 does not fit an int, so clamping has to come before any conversion to an index.
    EXPECT_EQ(util.getIndexPosFromPosition({1e20f, 5000}, 1), (Cell{11, 0}));
}

TEST(BoardGeometry, EveryPositionStaysInItsCellThroughAZoom) {
    const auto util = BoardUtil::create(*patternPuzzle(48, 43), 1440, 1800);
    const float scale = 90 / util.cellSide();
    // The walk runs up the diagonal unit by unit, so it also lands on the lines between cells,
    // where both scales must round to the same neighbour.
    for (int step = 0; step < static_cast<int>(util.boardSize.height); ++step) {
        const Point position{static_cast<float>(step), static_cast<float>(step)};
        ASSERT_EQ(util.getIndexPosFromPosition(util.zoomedPosition(position, 1, scale), scale),
                  util.getIndexPosFromPosition(position, 1))
            << step;
    }
}

}  // namespace
}  // namespace pixtarn

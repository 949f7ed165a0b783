/*
 * Plays the board through touches in its three layouts: finger, mouse pad and direction keys. Each
 * test opens a puzzle, sends touches through the game and compares the marks, the selected cell or
 * the counters of the rig. EveryUnit sweeps fingers and the pad's tip across whole lines for
 * several grid shapes, while RandomPlay mixes all kinds of input and then checks undo and
 * restoring from the saved string. Time moves on where a test advances the game, which matters for
 * held keys and for the blink after a mistake.
 */
#include <random>

#include <fmt/core.h>

#include "play/board/BoardFixture.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

using TouchLayout = BoardFixture;

TEST_F(TouchLayout, ADragKeepsToItsLineAndMarksOnlyWhereTheFingerIs) {
    open(drawnPuzzle(kRabbit), kClassic);
    game.touchDown(at({1, 0}));
    // Two rows down against one column across locks the stroke to column 1, so this move marks row
    // 2 of that column. Row 1 stays empty because no touch event fell on it.
    game.touchMove(at({2, 2}));
    // A point off the grid marks nothing, and the stroke goes on afterwards.
    game.touchMove({5, 5});
    game.touchUp(at({4, 3}));
    EXPECT_EQ(rows(), (Strings{".#...", ".....", ".#...", ".#...", "....."}));

    game.touchDown(at({2, 4}));
    game.touchUp(at({3, 3}));
    EXPECT_EQ(row(4), "..##.") << "a diagonal locks to the row";
}

TEST_F(TouchLayout, ACancelledDragStillEndsItsStroke) {
    open(drawnPuzzle({"##", ".."}), kClassic);
    game.touchDown(at({0, 0}));
    game.touchMove(at({1, 0}));
    // Both cells of the solution are filled by now, but the win is counted only if the cancelled
    // touch finishes its stroke as a lifted finger would.
    game.runtime().input().cancelTouch();
    EXPECT_EQ(rig->wins, 1);
}

/// A grid shape in a board area.
struct Fitting {
    int cols;
    int rows;
    Size area;

    // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter;
    // without it a failure would show raw bytes.
    friend void PrintTo(const Fitting& fitting, std::ostream* out) {
        *out << fitting.cols << "x" << fitting.rows << " in " << fitting.area.width << "x" << fitting.area.height;
    }
};

/// Crosses every cell of a row and of a column unit by unit. Each unit must hit the cell whose square holds it.
class EveryUnit : public BoardFixture, public testing::WithParamInterface<Fitting> {
protected:
    // A screen point paired with the cell that has to react to it.
    struct Unit {
        Point point;
        Cell cell;
    };

    void SetUp() override {
        const auto [cols, rows, area] = GetParam();
        open(patternPuzzle(cols, rows), kClassic, ToolbarTypeNormal, {}, area);
    }

    /// The units, in order, that cross the cells of a line through `cell` which lie wholly in the grid's window.
    [[nodiscard]] std::vector<Unit> unitsThrough(Cell cell, bool alongColumn) const {
        // Points sit at half units, so a cell 80 wide gives 80 of them, from 0.5 to 79.5, and none
        // falls on a cell's border. Columns are walked downwards from the top, which keeps the
        // cells in ascending index order both ways.
        std::vector<Unit> units;
        const int count = alongColumn ? board->util().rows : board->util().cols;
        for (int i = 0; i < count; ++i) {
            const Cell crossed = alongColumn ? Cell{cell.col, i} : Cell{i, cell.row};
            const Rect box = board->cellAt(crossed).screenBox();
            // Tests the bottom-left and top-right corners, so a cell that is partly scrolled out
            // is skipped.
            if (!window().contains(box.origin()) || !window().contains({box.right(), box.top()})) continue;
            for (float unit = 0.5f; unit < (alongColumn ? box.height : box.width); ++unit) {
                const Point point =
                    alongColumn ? Point{box.center().x, box.top() - unit} : Point{box.x + unit, box.center().y};
                units.push_back({point, crossed});
            }
        }
        return units;
    }
    // The clip rectangle is relative to the board; adding the board's position makes it comparable
    // with screen boxes.
    [[nodiscard]] Rect window() const { return board->getClipWorkBoardRect().movedBy(board->position()); }
    [[nodiscard]] Cell middle() const { return {board->util().cols / 2, board->util().rows / 2}; }

    /// A stroke along the line, each way, has filled exactly the cells from its first one to the one under the finger.
    void expectStrokesHit() {
        for (const bool alongColumn : {true, false}) {
            // The line through the middle cell must have at least one cell wholly in view, since
            // front() and back() are read below.
            std::vector<Unit> units = unitsThrough(middle(), alongColumn);
            // The loop step reverses the points, so the second pass strokes the same line from its
            // other end.
            for (int way = 0; way < 2; ++way, std::ranges::reverse(units)) {
                game.touchDown(units.front().point);
                for (const auto [point, cell] : units) {
                    game.touchMove(point);
                    // Checked after every unit: a cell marked too early, too late or beside the
                    // finger fails at the exact point where it happens.
                    ASSERT_EQ(filledInLine(alongColumn), cellsFrom(units.front().cell, cell))
                        << cell.col << "," << cell.row << " at " << point.x << "," << point.y;
                }
                game.touchUp(units.back().point);
                // One undo has to clear the whole stroke, which leaves the line empty for the next
                // pass.
                ASSERT_TRUE(board->undo());
            }
        }
    }

private:
    [[nodiscard]] std::vector<Cell> filledInLine(bool alongColumn) const {
        std::vector<Cell> filled;
        // Reads the full line, including cells outside the window, so stray marks there are caught
        // too.
        for (int i = 0; i < (alongColumn ? board->util().rows : board->util().cols); ++i) {
            const Cell cell = alongColumn ? Cell{middle().col, i} : Cell{i, middle().row};
            if (board->cellAt(cell).mark().isFill()) filled.push_back(cell);
        }
        return filled;
    }
    [[nodiscard]] static std::vector<Cell> cellsFrom(Cell first, Cell last) {
        std::vector<Cell> cells;
        // Sorting the ends gives ascending order for a stroke in either direction, matching the
        // order of filledInLine. Both cells share a row or a column, so one of the loops runs
        // once.
        for (int col = std::min(first.col, last.col); col <= std::max(first.col, last.col); ++col) {
            for (int row = std::min(first.row, last.row); row <= std::max(first.row, last.row); ++row)
                cells.push_back({col, row});
        }
        return cells;
    }
};

TEST_P(EveryUnit, OfACellUnderAFingerMarksIt) {
    expectStrokesHit();
}

TEST_P(EveryUnit, OfACellUnderTheMousePadsTipSelectsIt) {
    rig->toolbarSwitchBarClicked(ToolbarTypeMouse);
    std::vector<Unit> units = unitsThrough(middle(), true);
    const std::vector<Unit> across = unitsThrough(middle(), false);
    units.insert(units.end(), across.begin(), across.end());
    // The pad is placed first because grip and tip are measured from where it now stands.
    board->moveMosueLayerTo(0, 0);
    const Point grip = rig->padPoint(MouseTouchAreaMove);
    const Point tip = rig->pad->getGlobalTianXianPos();
    game.touchDown(grip);
    for (const auto [point, cell] : units) {
        // The finger holds the grip, not the tip, so it travels the distance that the tip has to
        // cover. With the tip at (100, 100) and a target of (130, 90), it moves by (30, -10).
        game.touchMove(grip + (point - tip));
        ASSERT_EQ(rig->pad->getGlobalTianXianPos(), point);
        ASSERT_EQ(board->selectedCell(), cell) << point.x << "," << point.y;
    }
    game.touchUp(grip + (units.back().point - tip));
}

TEST_P(EveryUnit, OfACellUnderAFingerOnAZoomedGridMarksIt) {
    // The cells shown differ after zooming, so expectStrokesHit collects its points anew from the
    // current window.
    for (int step = 0; step < 2; ++step) zoomInAt(game, window().center());
    expectStrokesHit();
}

INSTANTIATE_TEST_SUITE_P(Fittings, EveryUnit,
                         testing::Values(Fitting{7, 7, {1140, 2280}}, Fitting{12, 13, {1140, 2280}},
                                         Fitting{9, 8, {1440, 1580}}, Fitting{23, 4, {1440, 1580}},
                                         Fitting{4, 17, {900, 1580}}, Fitting{31, 22, {1440, 1580}}),
                         [](const testing::TestParamInfo<Fitting>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must be unique. Whole-number sizes print without a decimal
                             // point, giving names such as 7x7In1140x2280.
                             const Fitting& fitting = info.param;
                             return fmt::format("{}x{}In{}x{}", fitting.cols, fitting.rows, fitting.area.width,
                                                fitting.area.height);
                         });

class MousePad : public BoardFixture {
protected:
    /// Drags the pad by one of its bands until its tip has gone from one cell to another.
    void dragPad(MouseTouchArea band, Cell to) {
        const Point grip = rig->padPoint(band);
        // Only the displacement counts: the finger ends as far from the target as the grip was
        // from the tip.
        game.drag(grip, grip + at(to) - rig->pad->getGlobalTianXianPos(), 16);
    }
};

TEST_F(MousePad, MovesWithoutMarkingAndStaysOnTheGrid) {
    open(drawnPuzzle(kRabbit), kClassic, ToolbarTypeMouse);
    EXPECT_EQ(board->selectedCell(), (Cell{2, 2}));
    tap({4, 0});
    EXPECT_EQ(board->selectedCell(), (Cell{4, 0}));
    dragPad(MouseTouchAreaMove, {1, 3});
    EXPECT_EQ(board->selectedCell(), (Cell{1, 3}));

    // The finger goes far past the grid, yet the tip halts at the grid's bottom-left corner.
    game.drag(rig->padPoint(MouseTouchAreaMove), {0, 0});
    EXPECT_EQ(rig->pad->getGlobalTianXianPos(), board->getGlobalWorkBoardRect().origin());
    EXPECT_EQ(board->getBoard(), "");
}

TEST_F(MousePad, MarksAlongTheLineOfItsStartCell) {
    open(drawnPuzzle(kRabbit), kClassic, ToolbarTypeMouse);
    const Point grip = rig->padPoint(MouseTouchAreaFill);
    game.touchDown(grip);
    // The way from (2,2) to (3,1) is an exact diagonal, which locks to row 2; the later points
    // then mark columns 3 and 4 of that row.
    game.touchMove(grip + at({3, 1}) - at({2, 2}));
    game.touchUp(grip + at({4, 0}) - at({2, 2}));
    EXPECT_EQ(row(1) + row(2), ".......###");

    tap({0, 0});
    dragPad(MouseTouchAreaX, {0, 1});
    EXPECT_EQ(row(0) + row(1), "x....x....");
    // A single undo takes back both crosses of the drag and leaves the earlier fills alone.
    undo();
    EXPECT_EQ(row(0) + row(1) + row(2), "............###");
}

TEST_F(MousePad, StopsMarkingAtAMistakeButKeepsFollowing) {
    open(drawnPuzzle(kRabbit), kWithLimit, ToolbarTypeMouse);
    tap({0, 3});
    dragPad(MouseTouchAreaFill, {4, 3});
    // The wrong fill in column 1 turns into a cross and ends the marking, though the tip goes on
    // to column 4.
    EXPECT_EQ(row(3), "#x...");
    EXPECT_EQ(board->selectedCell(), (Cell{4, 3}));
    game.tap(rig->padPoint(MouseTouchAreaFill));
    EXPECT_EQ(row(3), "#x...") << "still blinking";
    game.advance(1s);
    // The blink is over after a second, so the hint can fill the selected cell (4,3).
    useHint();
    EXPECT_EQ(row(3), "#x..#");
}

class DirectionKeys : public BoardFixture {
protected:
    // Time passes between touch down and touch up, so a longer hold lets the key repeat; the
    // default of zero is a short press.
    void press(KeyPadKind pad, DirectionType direction, Seconds held = 0s) {
        const Point key = BoardRig::keyPoint(game, pad, direction);
        game.touchDown(key);
        game.advance(held);
        game.touchUp(key);
    }
};

TEST_F(DirectionKeys, AShortPressMarksAndAdvancesAndAHeldOneRunsToTheEdge) {
    open(drawnPuzzle(kRabbit), kClassic, ToolbarTypeKeyboard);
    press(KeyPadKind::Move, DirectionTypeUp);
    // Marks (2,1), where the move left the selection, and only then steps left to (1,1).
    press(KeyPadKind::X, DirectionTypeLeft);
    EXPECT_EQ(board->selectedCell(), (Cell{1, 1}));
    game.tapImage("tb-block-small.png");
    EXPECT_EQ(row(1), ".#x..");
    EXPECT_EQ(board->selectedCell(), (Cell{1, 1}));

    tap({1, 4});
    press(KeyPadKind::Fill, DirectionTypeRight, 600ms);
    EXPECT_EQ(board->selectedCell(), (Cell{2, 4})) << "no step after a repeat";
    // The cells marked during one hold form one stroke, so a single undo empties the row.
    undo();
    EXPECT_EQ(row(4), ".....");
    press(KeyPadKind::Fill, DirectionTypeRight, 3s);
    EXPECT_EQ(row(4), "..###");
    // The cross replaces the fill in the last column, and the selection stays there because there
    // is no cell further right.
    press(KeyPadKind::X, DirectionTypeRight);
    EXPECT_EQ(row(4), "..##x");
    EXPECT_EQ(board->selectedCell(), (Cell{4, 4}));
}

TEST_F(DirectionKeys, AHeldKeyStopsAtAMistakeAndNothingIsMarkedDuringItsBlink) {
    open(drawnPuzzle(kRabbit), kWithLimit, ToolbarTypeKeyboard);
    tap({0, 3});
    press(KeyPadKind::Fill, DirectionTypeRight, 3s);
    EXPECT_EQ(row(3), "#x...");
    EXPECT_EQ(board->selectedCell(), (Cell{1, 3}));

    tap({0, 0});
    // Filling (0,0) is the second mistake. Neither the button nor the next press may mark or count
    // anything while it blinks.
    press(KeyPadKind::Fill, DirectionTypeRight);
    game.tapImage("tb-block-small.png");
    press(KeyPadKind::Fill, DirectionTypeRight);
    EXPECT_EQ(row(0), "x....");
    EXPECT_EQ(rig->mistakes, 2);
}

/// Any layout, either puzzle kind, with and without the limit.
class RandomPlay : public BoardFixture, public testing::WithParamInterface<std::tuple<ToolbarType, int, bool>> {
protected:
    // Gives 0 to count - 1; count must be above zero. The unsigned cast keeps the remainder from
    // being negative.
    int below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    Point anyCell() { return at({below(board->util().cols), below(board->util().rows)}); }

    void act(ToolbarType layout) {
        // A puzzle without a palette skips the colour choice, since below(0) would divide by zero.
        if (const auto colors = board->puzzle()->palette.size()) pickColor(game, below(static_cast<int>(colors)));
        if (below(8) == 0) useHint();
        if (layout == ToolbarTypeNormal) {
            if (below(3) == 0) useX();
            game.drag(anyCell(), anyCell(), 1 + below(8));
            // Goes back to filling, so that a cross chosen above lasts for one drag only.
            rig->toolbar->fillTypeButtonClicked(ToolbarFillTypeBlock);
        } else if (layout == ToolbarTypeMouse) {
            // Adding 1 leaves out the band with value 0 and picks among 1 to 3.
            game.drag(rig->padPoint(static_cast<MouseTouchArea>(1 + below(3))), anyCell(), 1 + below(8));
            board->moveMosueLayerTo(below(board->util().cols), below(3));
        } else {
            const Point key =
                BoardRig::keyPoint(game, static_cast<KeyPadKind>(below(3)), static_cast<DirectionType>(below(4)));
            game.touchDown(key);
            // Holds of 0, 400, 800 or 1200 ms cover short presses as well as repeating ones.
            game.advance(below(4) * 400ms);
            game.touchUp(key);
        }
        // About half of the actions follow at once and can fall into the blink of a mistake; the
        // others wait until it has ended.
        game.advance(below(2) * 1100ms);
    }

    [[nodiscard]] Strings allClues() const {
        Strings all;
        for (int i = 0; i < board->util().rows; ++i) all.push_back(clues(board->leftPanel(), i));
        for (int i = 0; i < board->util().cols; ++i) all.push_back(clues(board->topPanel(), i));
        return all;
    }

private:
    // Each test gets its own fixture, so every parameter combination starts from the same seed.
    std::mt19937 random_{7};
};

TEST_P(RandomPlay, KeepsTheBoardSound) {
    const auto [layout, colors, limit] = GetParam();
    set(setting::kAutoFillEnable, true);
    const auto puzzle = patternPuzzle(11, 9, colors);
    open(puzzle, limit, layout);
    for (int i = 0; i < 60; ++i) act(layout);

    // Marks, clues and the saved string are taken together before undoing, because the restored
    // board is compared with them at the end.
    const Strings marks = rows();
    const Strings done = allClues();
    const std::string saved = board->getBoard();
    ASSERT_NE(saved, "");
    ASSERT_FALSE(board->isGameFinished());
    // With the limit a wrong fill does not stay on the board, so no error remains although
    // mistakes were counted. Without it the errors remain and the counter stays at zero.
    EXPECT_EQ(board->checkError() == 0, limit);
    EXPECT_EQ(rig->mistakes > 0, limit);

    while (board->undo()) continue;
    // Undoing everything must also take back hints and automatic marks, and leave no clue with a
    // plus sign.
    EXPECT_EQ(board->getBoard(), "");
    EXPECT_THAT(allClues(), testing::Each(testing::Not(testing::HasSubstr("+"))));

    board->updateBoardWithPuzzle(puzzle, limit, Utility::split(saved, " "));
    EXPECT_EQ(rows(), marks);
    EXPECT_EQ(allClues(), done);
}

// Three layouts, two colour counts and two limit settings give 12 runs. The order of the values
// must match the tuple that GetParam unpacks.
INSTANTIATE_TEST_SUITE_P(Everywhere, RandomPlay,
                         testing::Combine(testing::Values(ToolbarTypeNormal, ToolbarTypeMouse, ToolbarTypeKeyboard),
                                          testing::Values(0, 3), testing::Bool()));

}  // namespace
}  // namespace pixtarn

/*
 * Plays on real boards and checks how fills, X marks, hints, undo, clue marks, the error check and
 * saved progress change the rows. With the mistake limit a wrong mark is corrected at once and
 * counted. In classic mode it stays, and a stroke is judged by the cell it starts on. Both modes
 * use the same fixture, and the aliases only group the tests by name. Saved progress is a list of
 * numbers, row by row: -2 for empty, -1 for an X and otherwise the colour index.
 */
#include "play/board/BoardFixture.h"
#include "play/board/ErrorShowLayer.h"
#include "services/Notifications.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

using MistakeLimit = BoardFixture;

TEST_F(MistakeLimit, AWrongFillIsPutRightEndsTheDragAndBlocksTheBoardWhileItBlinks) {
    open(drawnPuzzle(kRabbit), kWithLimit);
    // The row is "#.#.#". The first cell is right, and the second should be empty, so it turns
    // into an X and counts as a mistake. The drag ends there and leaves the other cells alone.
    EXPECT_EQ(soundsOf([&] { drag({0, 3}, {4, 3}); }), (Strings{"input", "invalid"}));
    EXPECT_EQ(row(3), "#x...");
    EXPECT_EQ(rig->mistakes, 1);

    tap({2, 3});
    // Until the blinking is over the board refuses the hint as well as the tap.
    EXPECT_FALSE(board->toolBarHint());
    EXPECT_EQ(row(3), "#x...");
    game.advance(1s);
    tap({2, 3});
    EXPECT_EQ(row(3), "#x#..");
    EXPECT_EQ(rig->mistakes, 1);
}

TEST_F(MistakeLimit, MarkedCellsArePassedOverInSilence) {
    open(drawnPuzzle(kRabbit), kWithLimit);
    drag({0, 2}, {4, 2});
    useX();
    // X marks dragged over filled cells change nothing, make no sound and count no mistake.
    EXPECT_EQ(soundsOf([&] { drag({0, 2}, {4, 2}); }), Strings{});
    EXPECT_EQ(row(2), "#####");

    drag({0, 0}, {4, 0});
    // The X tool is still chosen. The first X is right, and the second lands on a cell that must
    // be filled, so it becomes a fill and stops the drag.
    EXPECT_EQ(row(0), "x#...");
    EXPECT_EQ(rig->mistakes, 1);
}

TEST_F(MistakeLimit, TheWrongColourIsReplacedByTheRightOne) {
    open(drawnPuzzle(kFlag), kWithLimit);
    drag({0, 0}, {4, 0});
    // The drag paints colour 1. The third cell needs colour 2 and gets it, at the price of one
    // mistake and the rest of the drag.
    EXPECT_EQ(row(0), "112..");
    EXPECT_EQ(rig->mistakes, 1);

    EXPECT_TRUE(board->undo());
    EXPECT_EQ(row(0), "11...") << "one cell a step";
}

TEST_F(MistakeLimit, AHintRevealsOneEmptyCell) {
    open(drawnPuzzle(kRabbit), kWithLimit);
    rig->hintsLeft = 2;
    useHint();
    // The drag reveals only its first cell. The tap on that same cell is refused, the next one
    // uses the second and last hint, and the one after that finds none left.
    EXPECT_EQ(soundsOf([&] {
                  drag({0, 0}, {4, 0});
                  tap({0, 0});
                  tap({1, 0});
                  tap({2, 0});
              }),
              (Strings{"hint", "invalid", "hint", "invalid"}));
    EXPECT_EQ(row(0), "x#...");
    EXPECT_EQ(rig->mistakes, 0);
}

using Classic = BoardFixture;

/// Saved progress whose first row is given as in `BoardFixture::row`.
Strings withFirstRow(const std::string& row) {
    // There are 25 cells, so this fits only the puzzles of five by five, and the rows below the
    // first stay empty.
    Strings cells(25, "-2");
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] != '.') cells[i] = row[i] == 'x' ? "-1" : row[i] == '#' ? "0" : std::to_string(row[i] - '1');
    }
    return cells;
}

TEST_F(Classic, AStrokeFollowsItsFirstCellAndIsUndoneAsOne) {
    const struct {
        const Strings& puzzle;
        bool xTool;
        std::string before;
        std::string after;
    } strokes[] = {
        {kRabbit, false, ".#x.x", "##x#x"}, {kRabbit, false, "x#x.x", "###.#"}, {kRabbit, false, "#.x##", "..x.."},
        {kRabbit, true, ".#x..", "x#xxx"},  {kRabbit, true, "x#x.x", ".#..."},  {kRabbit, true, "#.x##", "x.xxx"},
        {kFlag, false, ".2x1.", "11111"},   {kFlag, false, "22x1.", "11111"},   {kFlag, false, "12x1.", "....."},
        {kFlag, true, "2.x1.", "xxxxx"},    {kFlag, true, "x2x1.", "....."},
    };
    for (const auto& stroke : strokes) {
        SCOPED_TRACE(stroke.before + (stroke.xTool ? " with X" : " with fill"));
        open(drawnPuzzle(stroke.puzzle), kClassic, ToolbarTypeNormal, withFirstRow(stroke.before));
        if (stroke.xTool) useX();
        drag({0, 0}, {4, 0});
        EXPECT_EQ(row(0), stroke.after);
        EXPECT_EQ(soundsOf([&] { undo(); }), Strings{"btn"});
        EXPECT_EQ(row(0), stroke.before);
        // The saved marks are no undo step, so after the stroke is taken back nothing is left to
        // undo.
        EXPECT_EQ(soundsOf([&] { undo(); }), Strings{"invalid"});
    }
}

TEST_F(Classic, AHintCorrectsAWrongMarkAndCostsNothingOnARightOne) {
    const struct {
        const Strings& puzzle;
        std::string before;
        std::string after;
        // The solution of the first row is ".#.#.", so cells 0, 1 and 4 are corrected or filled in
        // for 3 hints, while the X and the fill that are already right are free.
        int cost;
    } rows[] = {{kRabbit, "#xx#.", "x#x#x", 3}, {kFlag, "1x11.", "112x2", 4}};
    for (const auto& line : rows) {
        open(drawnPuzzle(line.puzzle), kClassic, ToolbarTypeNormal, withFirstRow(line.before));
        rig->hintsLeft = 5;
        useHint();
        for (int col = 0; col < 5; ++col) tap({col, 0});
        EXPECT_EQ(row(0), line.after);
        EXPECT_EQ(rig->hintsLeft, 5 - line.cost);
    }
}

TEST_F(Classic, AFinishedLineIsCrossedOutAsPartOfTheStroke) {
    set(setting::kAutoFillEnable, true);
    open(drawnPuzzle(kRabbit), kClassic);
    tap({0, 0});
    tap({1, 0});
    tap({3, 0});
    // Cell 0 is a fill too many, so the clue of two single cells is not met and no X appears.
    EXPECT_EQ(row(0), "##.#.") << "not while the line has a fill too many";
    tap({0, 0});
    EXPECT_EQ(row(0), "x#x#x");
    undo();
    // A single undo takes back the three automatic X marks together with the tap that caused them.
    EXPECT_EQ(row(0), "##.#.");
}

TEST_F(Classic, AHintKeepsItsAutomaticXAsAStepOfItsOwn) {
    set(setting::kAutoFillEnable, true);
    for (const ToolbarType layout : {ToolbarTypeNormal, ToolbarTypeKeyboard}) {
        open(drawnPuzzle({"#.#", ".#.", "###"}), kClassic, layout);
        useHint();
        tap({1, 1});
        EXPECT_EQ(row(1), "x#x");
        undo();
        // Undo removes the two X marks but leaves the hinted fill in place. Both toolbar layouts
        // must agree on this.
        EXPECT_EQ(row(1), ".#.");
    }
}

TEST_F(Classic, AnAutomaticXCanCompleteTheClueOfACrossingLine) {
    set(setting::kAutoFillEnable, true);
    open(drawnPuzzle({".#.", "#.#", "...", "#.."}), kClassic);
    tap({0, 1});
    // Column 0 holds two single cells. The one fill in its second row could still be either of
    // them, so neither number is done.
    EXPECT_EQ(clues(board->topPanel(), 0), "--");
    // This finishes row 0, whose automatic X lands in the first cell of the column. The fill below
    // it now has to be the first number. Undo removes the X and with it the judgement.
    tap({1, 0});
    EXPECT_EQ(clues(board->topPanel(), 0), "+-");
    undo();
    EXPECT_EQ(clues(board->topPanel(), 0), "--");
}

TEST_F(Classic, CluesFollowTheAutoCheckSetting) {
    open(drawnPuzzle(kFlag), kClassic);
    drag({0, 0}, {1, 0});
    EXPECT_EQ(clues(board->leftPanel(), 0), "+--");
    set(setting::kAutoCheckEnable, false);
    // Changing the setting does not reach an open board by itself: the notification makes it judge
    // its clues again. Without the check the unfinished line shows no number as done.
    NotificationCenter::postNotification(notification::kAutoCheck);
    EXPECT_EQ(clues(board->leftPanel(), 0), "---");
}

TEST_F(Classic, TheWinIsReportedOnceAndEndsUndo) {
    open(drawnPuzzle(kFlag), kClassic);
    // This cell must stay empty, so the board is not won even when all the right cells are filled.
    // The X tool later turns the fill into an X, which completes it.
    tap({0, 4});
    solveShownPuzzle(game);
    EXPECT_EQ(rig->wins, 0) << "a fill too many";
    useX();
    tap({0, 4});
    EXPECT_EQ(rig->wins, 1);
    tap({1, 4});
    EXPECT_EQ(rig->wins, 1);
    EXPECT_TRUE(board->isGameFinished());
    EXPECT_FALSE(board->undo());
}

TEST_F(Classic, TheErrorCheckPointsOutWrongMarksUntilATap) {
    struct Owner : ErrorShowLayerDelegate {
        int closed = 0;
        void errorLayerWillClose() override { ++closed; }
    } owner;

    open(drawnPuzzle(kFlag), kClassic, ToolbarTypeNormal, withFirstRow("1x11."));
    // The solution is "112.2". The X and the two fills after it are wrong, but the last cell,
    // still empty, does not count as an error.
    EXPECT_EQ(board->checkError(), 3);
    game.tapImage("tb-check-btn.png");
    game.find<ErrorShowLayer>()->setDelegate(&owner);
    std::vector<Point> dots;
    for (const Sprite* sprite : game.findAll<Sprite>()) {
        if (sprite->imagePath().ends_with("big-red-circle.png")) dots.push_back(sprite->position());
    }
    EXPECT_EQ(dots, (std::vector{at({1, 0}), at({2, 0}), at({3, 0})}));

    // The tap only closes the layer. Had it also reached the board, the middle cell would now be
    // filled.
    tap({2, 2});
    EXPECT_EQ(owner.closed, 1);
    EXPECT_EQ(game.find<ErrorShowLayer>(), nullptr);
    EXPECT_EQ(row(2), ".....");

    board->correctAllWrongCell();
    // Wrong marks are cleared to empty and not replaced by the right ones.
    EXPECT_EQ(row(0), "1....");
    EXPECT_EQ(board->getCheckErrorMask(), nullptr);
}

using Progress = BoardFixture;

TEST_F(Progress, IsEmptyUntilACellIsMarked) {
    open(drawnPuzzle({"#.", "#."}), kClassic);
    // A board without marks is saved as an empty string, not as a row of -2.
    EXPECT_EQ(board->getBoard(), "");
    tap({0, 0});
    useX();
    tap({1, 1});
    EXPECT_EQ(board->getBoard(), "0 -2 -2 -1");
}

TEST_F(Progress, LoadsOnlyWhatFitsThePuzzleAndTheMode) {
    const auto load = [&](const char* text, bool limit) {
        open(drawnPuzzle({"12", ".2"}), limit, ToolbarTypeNormal, Utility::split(text, " "));
        return row(0) + row(1);
    };
    EXPECT_EQ(load("0 0 1 -1", kClassic), "112x");
    // With the limit only marks that agree with the solution are kept: of four, just the first
    // does.
    EXPECT_EQ(load("0 0 1 -1", kWithLimit), "1...");
    EXPECT_EQ(clues(board->leftPanel(), 0), "+-");
    // Three numbers do not fit four cells, so the whole progress is dropped. In the next case the
    // count fits, and only the unknown values 2 and -7 become empty.
    EXPECT_EQ(load("0 0 1", kClassic), "....");
    EXPECT_EQ(load("2 -7 -1 1", kClassic), "..x2");
    EXPECT_FALSE(board->updateBoardWithPuzzle(nullptr, kClassic));
}

TEST_F(Progress, SurvivesAResizeAndTheEndOfTheLimitButNotItsStart) {
    open(drawnPuzzle(kRabbit), kWithLimit);
    drag({0, 2}, {4, 2});
    zoomInAt(game, at({2, 2}));
    board->resizeBoardSize(900, 900);
    EXPECT_FALSE(board->isZoomed());
    EXPECT_LE(board->width(), 900);
    EXPECT_EQ(clues(board->leftPanel(), 2), "+");
    // The history survives the resize. This step takes back the last cell of the drag, which is
    // tapped again further down.
    EXPECT_TRUE(board->undo());

    board->changeErrorLimit(false);
    // Ending the limit keeps the marks but forgets the undo steps.
    EXPECT_FALSE(board->undo());
    tap({4, 2});
    EXPECT_EQ(row(2), "#####");

    board->changeErrorLimit(true);
    // Starting the limit wipes all marks, and the clue that was done is open again.
    EXPECT_EQ(board->getBoard(), "");
    EXPECT_EQ(clues(board->leftPanel(), 2), "-");
}

TEST_F(Progress, OnADisplayOnlyBoardTakesNoTouchAndMarksNoClue) {
    // Created directly and not through open, so there is no rig behind this board.
    board = game.showNode(BoardLayer::createBoardShow(1140, 2280));
    board->updateBoardWithPuzzle(drawnPuzzle(kRabbit), kWithLimit, withFirstRow("x#x#x"));
    tap({1, 1});
    EXPECT_EQ(row(0) + row(1), "x#x#x.....");
    // The loaded row is complete and correct, yet its two numbers stay unmarked.
    EXPECT_EQ(clues(board->leftPanel(), 0), "--");
}

}  // namespace
}  // namespace pixtarn

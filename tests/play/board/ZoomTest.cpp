#include "play/board/BoardFixture.h"
#include "play/board/NumberLineLayer.h"

namespace pixtarn {
namespace {

class Zoom : public BoardFixture {
protected:
    [[nodiscard]] float cellSide() const { return board->cellAt({}).screenBox().width; }
    [[nodiscard]] Rect window() const { return board->getGlobalWorkBoardRect(); }
    void pan(Point from, Point delta) { game.drag(from, from + delta); }
};

TEST_F(Zoom, HasFourStepsEachWay) {
    open(patternPuzzle(30, 30), kClassic);
    const float unzoomed = cellSide();
    const Point corner = at({0, 0});
    for (const float side : {90.0f, 110.0f, 130.0f, 150.0f, 150.0f}) {
        zoomInAt(game, window().center());
        EXPECT_NEAR(cellSide(), side, 0.01);
        EXPECT_EQ(rig->toolbar->fillType(), ToolbarFillTypeBlock);
    }
    EXPECT_EQ(board->getBoard(), "");
    for (const float side : {130.0f, 110.0f, 90.0f, unzoomed}) {
        EXPECT_TRUE(game.showsText("15"));
        game.tapImage("tb-zoom-out.png");
        EXPECT_NEAR(cellSide(), side, 0.01);
    }
    EXPECT_FALSE(game.showsText("15"));
    EXPECT_FALSE(board->scaleSmall());
    EXPECT_EQ(at({0, 0}), corner);
}

TEST_F(Zoom, GrowsLargeCellsByTwentyAndGivesSmallGridsNoRulers) {
    open(patternPuzzle(10, 10), kClassic);
    const float unzoomed = cellSide();
    zoomInAt(game, window().center());
    zoomInAt(game, window().center());
    EXPECT_NEAR(cellSide(), unzoomed + 40, 0.01);
    EXPECT_FALSE(game.showsText("5"));
    board->resetBoardSizeToOrginal();
    EXPECT_EQ(cellSide(), unzoomed);

    open(patternPuzzle(11, 5), kClassic);
    zoomInAt(game, window().center());
    EXPECT_TRUE(game.showsText("5"));
}

TEST_F(Zoom, KeepsTheCellUnderTheFingerAndHitsEveryShownCellAtEveryStep) {
    open(patternPuzzle(48, 43), kClassic);
    const Cell target{34, 11};
    const Point finger = at(target) + Point{1, -1} * (cellSide() / 2 - 1);
    for (int step = 0; step <= 4; ++step) {
        SCOPED_TRACE(step);
        if (step > 0) zoomInAt(game, finger);
        EXPECT_TRUE(board->cellAt(target).screenBox().contains(finger));
        for (int i = 0; i < 43; ++i) {
            const Cell cell{45 - i, i};
            if (!window().contains(at(cell))) continue;
            tap(cell);
            EXPECT_TRUE(board->cellAt(cell).mark().isFill()) << i;
            EXPECT_TRUE(board->undo());
        }
    }
}

TEST_F(Zoom, PansFromOutsideTheGridUpToItsEdgesWithTheCluesInLine) {
    open(patternPuzzle(30, 30), kClassic);
    const Point onClues = board->toScreen(board->leftPanelRect().center());
    const Point unzoomed = at({15, 15});
    pan(onClues, {100, 100});
    EXPECT_EQ(at({15, 15}), unzoomed);

    zoomInAt(game, window().center());
    const Point before = at({15, 15});
    for (const Rect control :
         {BoardRig::kBackButton, BoardRig::kMenuButton, BoardRig::kTimer, rig->toolbar->getNormalTypeButtonArea()}) {
        pan(control.origin() + Point{2, 2}, {100, -100});
    }
    EXPECT_EQ(at({15, 15}), before);

    pan(onClues, {80, -160});
    EXPECT_NEAR(at({15, 15}).x, before.x + 80, 0.01);
    EXPECT_NEAR(at({15, 15}).y, before.y - 160, 0.01);
    EXPECT_NEAR(board->leftPanel().numbers(15).back()->screenBox().center().y, at({15, 15}).y, 0.01);
    EXPECT_NEAR(board->topPanel().numbers(15).back()->screenBox().center().x, at({15, 15}).x, 0.01);

    pan(onClues, {5000, -5000});
    EXPECT_NEAR(board->cellAt({0, 0}).screenBox().x, window().x + kThickLine, 0.01);
    EXPECT_NEAR(board->cellAt({0, 0}).screenBox().top(), window().top() - kThickLine, 0.01);
    pan(onClues, {-5000, 5000});
    EXPECT_NEAR(board->cellAt({29, 29}).screenBox().right(), window().right() - kThickLine, 0.01);
    EXPECT_NEAR(board->cellAt({29, 29}).screenBox().y, window().y + kThickLine, 0.01);
    EXPECT_EQ(board->getBoard(), "");
}

TEST_F(Zoom, NarrowsItsWindowToTheScreen) {
    open(patternPuzzle(30, 30), kClassic);
    board->setPosition(board->position() + Point{200, 0});
    zoomInAt(game, window().center());
    EXPECT_EQ(board->getClipWorkBoardRect().movedBy(board->position()).right(), visibleSize().width);
    board->scaleSmall();
    EXPECT_EQ(board->getClipWorkBoardRect(), board->util().getWorkBoardRect());
}

TEST_F(Zoom, RulersMarkTheThickLinesInsideTheGrid) {
    const auto ruler = NumberLineLayer::create(12, 90, NumLineTypeLeft);
    EXPECT_EQ(ruler->contentSize(), (Size{58, 1148}));
    ASSERT_EQ(ruler->children().size(), 2u);
    EXPECT_EQ(ruler->children()[0]->position(), (Point{33, 670}));
    EXPECT_EQ(ruler->children()[1]->position(), (Point{33, 196}));

    const auto top = NumberLineLayer::create(10, 90, NumLineTypeTop);
    ASSERT_EQ(top->children().size(), 1u);
    EXPECT_EQ(top->children()[0]->position(), (Point{478, 25}));
}

}  // namespace
}  // namespace pixtarn

/*
 * Covers zooming and panning: the cell sizes of each step, which cell stays under the finger, how
 * far the grid can be moved, and the rulers that number the thick lines. Tests open a board, zoom
 * by touch and then compare screen boxes, which reflect both scale and offset. Rulers are checked
 * on a zoomed board and also built alone, where their marker positions can be given exactly.
 */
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
    // The fifth zoom finds the grid at its largest, so the side stays at 150.
    for (const float side : {90.0f, 110.0f, 130.0f, 150.0f, 150.0f}) {
        zoomInAt(game, window().center());
        EXPECT_NEAR(cellSide(), side, 0.01);
        EXPECT_EQ(rig->toolbar->fillType(), ToolbarFillTypeBlock);
    }
    EXPECT_EQ(board->getBoard(), "");
    for (const float side : {130.0f, 110.0f, 90.0f, unzoomed}) {
        // The ruler's text must be there before each step out and gone once the last step has
        // restored the original size.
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
    // Cells that already exceed 90 cannot use the fixed steps, so two zooms add 20 each.
    EXPECT_NEAR(cellSide(), unzoomed + 40, 0.01);
    EXPECT_FALSE(game.showsText("5"));
    board->resetBoardSizeToOrginal();
    EXPECT_EQ(cellSide(), unzoomed);

    // One side above 10 is enough for rulers: 11 by 5 has them, 10 by 10 does not.
    open(patternPuzzle(11, 5), kClassic);
    zoomInAt(game, window().center());
    EXPECT_TRUE(game.showsText("5"));
}

TEST_F(Zoom, KeepsTheCellUnderTheFingerAndHitsEveryShownCellAtEveryStep) {
    open(patternPuzzle(48, 43), kClassic);
    const Cell target{34, 11};
    // Places the finger one unit inside the cell's bottom-right corner, where a small error in the
    // zoom's anchor would already push it into a neighbour.
    const Point finger = at(target) + Point{1, -1} * (cellSide() / 2 - 1);
    for (int step = 0; step <= 4; ++step) {
        SCOPED_TRACE(step);
        if (step > 0) zoomInAt(game, finger);
        EXPECT_TRUE(board->cellAt(target).screenBox().contains(finger));
        for (int i = 0; i < 43; ++i) {
            // The cells form a diagonal from (45,0) to (3,42), which visits each row once and
            // passes through the target at i = 11.
            const Cell cell{45 - i, i};
            if (!window().contains(at(cell))) continue;
            tap(cell);
            EXPECT_TRUE(board->cellAt(cell).mark().isFill()) << i;
            // Clears the mark, so the next tap fills again instead of meeting a filled cell in the
            // following step.
            EXPECT_TRUE(board->undo());
        }
    }
}

TEST_F(Zoom, PansFromOutsideTheGridUpToItsEdgesWithTheCluesInLine) {
    open(patternPuzzle(30, 30), kClassic);
    const Point onClues = board->toScreen(board->leftPanelRect().center());
    const Point unzoomed = at({15, 15});
    // Without zoom there is nothing to pan, so the same drag leaves the grid where it was.
    pan(onClues, {100, 100});
    EXPECT_EQ(at({15, 15}), unzoomed);

    zoomInAt(game, window().center());
    const Point before = at({15, 15});
    for (const Rect control :
         {BoardRig::kBackButton, BoardRig::kMenuButton, BoardRig::kTimer, rig->toolbar->getNormalTypeButtonArea()}) {
        // Starts just inside the corner of each control; a touch that begins there belongs to the
        // control and must not move the grid.
        pan(control.origin() + Point{2, 2}, {100, -100});
    }
    EXPECT_EQ(at({15, 15}), before);

    pan(onClues, {80, -160});
    EXPECT_NEAR(at({15, 15}).x, before.x + 80, 0.01);
    EXPECT_NEAR(at({15, 15}).y, before.y - 160, 0.01);
    // Clues scroll with their line only: row clues follow vertically and column clues
    // horizontally, so one axis is compared for each panel.
    EXPECT_NEAR(board->leftPanel().numbers(15).back()->screenBox().center().y, at({15, 15}).y, 0.01);
    EXPECT_NEAR(board->topPanel().numbers(15).back()->screenBox().center().x, at({15, 15}).x, 0.01);

    // Far more than the grid can move, so it stops with the outer thick line still in view at the
    // top left. The opposite drag does the same at the bottom right.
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
    // The board was shifted by 200, which pushes its right edge off the screen; the window has to
    // end at the screen's edge instead.
    EXPECT_EQ(board->getClipWorkBoardRect().movedBy(board->position()).right(), visibleSize().width);
    board->scaleSmall();
    EXPECT_EQ(board->getClipWorkBoardRect(), board->util().getWorkBoardRect());
}

/// The markers of both rulers.
std::vector<const Node*> markersIn(const Node& node) {
    std::vector<const Node*> markers;
    for (const Ref<Node>& child : node.children()) {
        // Collects the direct children of every ruler at any depth. The pointers do not own the
        // nodes, so they are valid only while the board keeps its rulers.
        if (dynamic_cast<const NumberLineLayer*>(&node)) markers.push_back(child.get());
        const auto inner = markersIn(*child);
        markers.insert(markers.end(), inner.begin(), inner.end());
    }
    return markers;
}

TEST_F(Zoom, TheRulersNeverShowTwoMarkersOverEachOther) {
    // Boards as wide as the screens of windows from 540 to 720 pixels wide and 1280 high.
    for (const float width : {1080.0f, 1182.0f, 1290.0f, 1440.0f}) {
        SCOPED_TRACE(width);
        open(patternPuzzle(50, 50), kClassic, ToolbarTypeNormal, {}, {width, 1580});
        zoomInAt(game, window().center());
        // Gathered once per width and reused for every position, which relies on moveBoard
        // shifting the markers without rebuilding them.
        const std::vector<const Node*> markers = markersIn(*board);
        const auto overlaps = [&] {
            std::vector<Rect> shown;
            for (const Node* marker : markers) {
                // A marker outside the window is clipped and cannot be seen, so it does not count.
                if (marker->isVisible() && window().contains(marker->screenBox().center()))
                    shown.push_back(marker->screenBox());
            }
            int count = 0;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    const Rect shared = shown[i].intersection(shown[j]);
                    // Both extents must be above zero, so markers that merely touch are allowed.
                    // Each pair is compared once, as j starts after i.
                    count += shared.width > 0 && shared.height > 0;
                }
            }
            return count;
        };
        // The first thick lines after the top-left corner, through every place near the window's corner.
        const float block = 5 * cellSide() + 24;
        // With cells of 90 a block is 5 * 90 + 24 = 474. Steps of 4 through 60 units either side
        // try about 30 offsets per axis, or 900 positions for each width.
        for (float down = block - 60; down < block + 60; down += 4) {
            for (float right = block - 60; right < block + 60; right += 4) {
                // Pushes the grid against its top-left limit first, so the next move starts from
                // the same place each time.
                board->moveBoard({1e5f, -1e5f});
                board->moveBoard({-right, down});
                ASSERT_EQ(overlaps(), 0) << right << "," << down;
            }
        }
    }
}

TEST_F(Zoom, RulersMarkTheThickLinesInsideTheGrid) {
    const auto ruler = NumberLineLayer::create(12, 90, NumLineTypeLeft);
    EXPECT_EQ(ruler->contentSize(), (Size{58, 1148}));
    ASSERT_EQ(ruler->children().size(), 2u);
    // y is counted from the bottom. The line after row 5 has its centre 8 + 5 * 90 + 4 * 4 + 4 =
    // 478 below the top, and 1148 - 478 = 670; the line after row 10 is another 474 lower.
    EXPECT_EQ(ruler->children()[0]->position(), (Point{33, 670}));
    EXPECT_EQ(ruler->children()[1]->position(), (Point{33, 196}));

    const auto top = NumberLineLayer::create(10, 90, NumLineTypeTop);
    // Ten columns have one inner thick line, after column 5; the one after column 10 is the grid's
    // edge and gets no marker.
    ASSERT_EQ(top->children().size(), 1u);
    EXPECT_EQ(top->children()[0]->position(), (Point{478, 25}));
}

}  // namespace
}  // namespace pixtarn

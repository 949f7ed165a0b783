/*
 * Checks what the board draws: digit pictures and their scale, clue colours, cell boxes and the
 * number of draw batches. The first tests build single clues or cells directly and read their
 * child sprites, while the last two open whole boards, up to 200 by 200, and zoom in.
 */
#include "play/board/BoardFixture.h"

namespace pixtarn {
namespace {

using BoardLook = BoardFixture;

/// The pictures that a node shows, as "<folder>/<file>".
Strings picturesOf(const Node& node) {
    Strings names;
    for (const Ref<Node>& child : node.children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        // Hidden sprites and other nodes are left out. The path must contain "note"; adding 5
        // skips that word and the separator, leaving for example 40/n7.png.
        if (sprite && sprite->isVisible())
            names.push_back(sprite->imagePath().substr(sprite->imagePath().find("note") + 5));
    }
    return names;
}

TEST_F(BoardLook, DigitsSuitTheClueSize) {
    const DigitStyle large = DigitStyle::forNoteSize(60);
    EXPECT_EQ(large.folder, 90);
    EXPECT_EQ(large.gap, 7);
    EXPECT_NEAR(large.scale, 0.473, 0.001);
    const DigitStyle small = DigitStyle::forNoteSize(30);
    EXPECT_EQ(small.folder, 40);
    EXPECT_EQ(small.gap, 4);
    EXPECT_NEAR(small.scale, 0.533, 0.001);
    EXPECT_GT(DigitStyle::forNoteSize(1).scale, 0);
}

TEST_F(BoardLook, AColourClueContrastsWithItsColour) {
    const auto doneClue = [](Color color) {
        const auto clue = NoteCellItem::createCellItem(NoteCellTypeTop, PuzzleTypeColor, 7, DigitStyle::forNoteSize(30),
                                                       {80, 34}, color);
        clue->doneItem(true);
        return picturesOf(*clue);
    };
    // One grey level decides: 129 still takes the dark digit and cross, 128 takes the white ones.
    EXPECT_EQ(doneClue({129, 129, 129}), (Strings{"40/n7.png", "cross-black.png"}));
    EXPECT_EQ(doneClue({128, 128, 128}), (Strings{"40/wn7.png", "cross-white.png"}));
}

TEST_F(BoardLook, AnyNumberIsDrawnWithinItsBox) {
    const auto clue = [](NoteCellType type, int number) {
        auto item =
            NoteCellItem::createCellItem(type, PuzzleTypeBlack, number, DigitStyle::forNoteSize(30), {20, 30}, {});
        // The first and last children are the outermost digits, so these two checks bound the
        // whole number; 0.01 allows for float rounding.
        EXPECT_GE(item->children().front()->boundingBox().x, -0.01) << number;
        EXPECT_LE(item->children().back()->boundingBox().right(), item->width() + 0.01) << number;
        return item;
    };
    // A top clue keeps the given width of 20 and has to squeeze its digits, whereas a left clue
    // may widen, here up to 40.
    EXPECT_EQ(clue(NoteCellTypeTop, 12)->width(), 20);
    EXPECT_GT(clue(NoteCellTypeLeft, 12)->width(), 20);
    EXPECT_EQ(clue(NoteCellTypeLeft, 2000000)->width(), 40);
    EXPECT_EQ(picturesOf(*clue(NoteCellTypeTop, 105)), (Strings{"40/bn1.png", "40/bn0.png", "40/bn5.png"}));
    // A negative number is drawn as 0.
    EXPECT_EQ(picturesOf(*clue(NoteCellTypeLeft, -1)), Strings{"40/bn0.png"});
}

TEST_F(BoardLook, ACellRecordsOnlyRealChanges) {
    UndoHistory history;
    const std::vector<Color> palette{kWhite, kBlack};
    const auto cell = CellItem::createCellItem(&history, PuzzleTypeColor);
    cell->updateCellItem(3, 4, 1, {184, 184}, {});
    // None of these four calls may leave a record: there is nothing to erase, index 2 is outside
    // the palette of two, the first fill is told not to record, and the second repeats the colour
    // already there.
    cell->erase(true);
    cell->fillColor(palette, 2, true);
    cell->fillColor(palette, 0, false);
    cell->fillColor(palette, 0, true);
    EXPECT_TRUE(history.empty());
    // The picture is inset by 6 on each side: 184 - 12 = 172.
    EXPECT_EQ(cell->children().front()->boundingBox(), (Rect{6, 6, 172, 172}));

    cell->fillColor(palette, 1, true);
    EXPECT_TRUE(cell->isCorrectCell());
    ASSERT_EQ(history.size(), 1u);
    // The entry holds the mark from before the change, which is the unrecorded fill with colour 0.
    EXPECT_EQ(history.takeNewest().front().oldMark, Mark::fill(0, kWhite));
}

TEST_F(BoardLook, ALargeBoardIsDrawnInFewBatches) {
    for (const int colors : {0, 6}) {
        const auto puzzle = patternPuzzle(50, 50, colors);
        open(puzzle, kClassic, ToolbarTypeNormal, halfSolved(*puzzle));
        // The board has 2500 cells, so the bound fails as soon as cells or clues stop sharing
        // batches.
        EXPECT_LE(game.drawList().batches().size(), 50u);
        zoomInAt(game, at({25, 20}));
        EXPECT_LE(game.drawList().batches().size(), 50u);
    }
}

TEST_F(BoardLook, AnOversizedPuzzleCanBeShownAndZoomed) {
    open(patternPuzzle(200, 200), kClassic);
    board->resizeBoardSize(800, 800);
    // The lines alone need 41 * 8 + 160 * 4 = 968 units, more than the 800 given, so the cell size
    // ends at its minimum.
    EXPECT_EQ(board->util().cellSize, 1);
    const Point finger = at({50, 150});
    zoomInAt(game, finger);
    game.tap(finger);
    EXPECT_NE(board->getBoard(), "");
}

}  // namespace
}  // namespace pixtarn

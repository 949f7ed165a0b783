/*
 * Runs a list of 100 items whose rows are filled on demand, and checks scrolling, touches and the
 * reuse of rows. The fixture's callbacks read `count` and record which cells were filled, so a
 * test changes the list by setting `count` and calling `reloadData`. The last test needs no list:
 * it builds single rows of several types and measures their parts.
 */
#include <set>

#include "services/ColorDef.h"
#include "ui/ListView.h"
#include "ui/UiTest.h"

namespace pixtarn {
namespace {

class List : public UiTest {
protected:
    List() { list->reloadData(); }

    // Expects the row's background to be its first child and a ColorLayer; the cast doesn't check
    // this.
    [[nodiscard]] Color rowColor(std::string_view text) const {
        return static_cast<ColorLayer&>(*driver.findText(text)->parent()->children().front()).color();
    }

    int count = 100;
    int scrolls = 0;
    // The distinct row objects seen by `fill`; their number shows how far rows are reused.
    std::set<TableCell*> cells;
    ListView* list = screen->addChild(ListView::create({
        .type = TableCellTypeMenuList,
        .highlights = true,
        .count = [this] { return count; },
        .fill =
            [this](TableCell& row, int item) {
                cells.insert(&row);
                row.titleLabel->setText("Item " + std::to_string(item));
            },
        .touched = [this](int item) { events.push_back(std::to_string(item)); },
        .scrolled = [this] { ++scrolls; },
    }));
};

TEST_F(List, ItemsRunFromTheTopThroughRecycledRows) {
    EXPECT_EQ(boxOfText("Item 0").top(), 2360);
    driver.tapText("Item 1");
    // Drops what loading and the first tap may have counted, so that the final check speaks for
    // the drags.
    scrolls = 0;
    for (int page = 0; page < 12; ++page) {
        // Asked before every drag, so `isAtEnd` must be false while the last item is out of sight
        // and true as soon as it shows.
        EXPECT_EQ(list->isAtEnd(), driver.showsText("Item 99"));
        driver.drag({700, 100}, {700, 2200});
    }
    driver.tapText("Item 99");
    EXPECT_TRUE(list->isAtEnd());
    EXPECT_THAT(events, ElementsAre("1", "99"));
    EXPECT_GT(scrolls, 0);
    // Fewer than 20 row objects served all 100 items, and the tap on "Item 99" still reported the
    // right number.
    EXPECT_LT(cells.size(), 20u);
}

TEST_F(List, ARowIsDarkOnlyWhileAFingerRestsOnIt) {
    const Point row = boxOfText("Item 5").center();
    driver.touchDown(row);
    EXPECT_EQ(rowColor("Item 5"), ColorDef::getSettingItemBackground());
    // Moving 200 away gives up the touch: the row gets its normal colour back at once and lifting
    // the finger reports nothing.
    driver.touchMove(row + Point{0, 200});
    EXPECT_EQ(rowColor("Item 5"), ColorDef::getSettingItemForground());
    driver.touchUp(row + Point{0, 200});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(List, ItRevealsAnItemAndKeepsItsPlaceWhenItGrows) {
    // The argument counts items from 1: 40 puts "Item 39", the fortieth, on the bottom edge.
    list->scrollToReveal(40);
    EXPECT_EQ(boxOfText("Item 39").y, 0);
    count += 20;
    list->reloadData();
    EXPECT_EQ(boxOfText("Item 39").y, 0);
    // The first five rows don't fill the view, so the list stops at its top instead of putting
    // "Item 4" at the bottom.
    list->scrollToReveal(5);
    EXPECT_EQ(boxOfText("Item 0").top(), 2360);
}

TEST_F(NarrowUiTest, ThePartsOfARowStandSideBySide) {
    for (const TableCellType type :
         {TableCellTypeDailyRanking, TableCellTypeMenuList, TableCellTypePuzzleBlackList, TableCellTypePuzzleColorList,
          TableCellTypeMorePuzzleList, TableCellTypeTotalRanking}) {
        const auto row = TableCell::createCell(1080, 200, type, "A very long name for a small puzzle");
        if (row->detailLabel) row->detailLabel->setText("999 x 999");
        // The right end of the part before. The parts are listed from left to right, and each must
        // start at or after it; a type lacks some of them, and those are null.
        float edge = 0;
        for (const Node* part :
             std::initializer_list<Node*>{row->numberLabel, row->icon, row->titleLabel, row->mainLabel,
                                          row->detailLabel, row->trailingLabel, row->solvedMark, row->arrow}) {
            if (!part) continue;
            EXPECT_GE(part->boundingBox().x, edge - 0.01) << type;
            EXPECT_FALSE(part->boundingBox().empty()) << type;
            edge = part->boundingBox().right();
        }
        // Together the bounds say that the row is used almost to its end without running past
        // 1080, long name or not.
        EXPECT_GT(edge, 900) << type;
        EXPECT_LE(edge, 1080) << type;
    }
}

}  // namespace
}  // namespace pixtarn

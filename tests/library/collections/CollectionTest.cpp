/*
 * Tests the list of one puzzle collection from the outside: rows are tapped, menus used and texts
 * typed, and then the rows, the pass file and the stack of screens are compared. Data and pass
 * files have to be in place before open() or reopen(), because the list takes them in as it opens
 * and repairs the pass file then. Later marks are written from what the list holds in memory.
 * Items count from 0 in the code and from 1 on the screen, so item 20 is "No. 21".
 */
#include "library/ListTest.h"
#include "library/collections/RangeMenu.h"
#include "platform/widgets/EditBox.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "ui/InforNotifyLayer.h"
#include "ui/LineInputLayer.h"

namespace pixtarn {
namespace {

class Collection : public ListTest {
protected:
    void open(ValueArray entries) {
        putFile(path, dataFileText(std::move(entries)));
        reopen();
    }
    // Shows a new list without touching the data file, which lets a test look at what was stored,
    // or at a collection whose file does not exist.
    void reopen() { list = driver.showNode(PuzzleListScene::createPuzzleList("Easy", path, PuzzleTypeBlack, false)); }

    void choose(std::string_view menuEntry) {
        driver.tapImage("menu-btn.png");
        driver.tapText(menuEntry);
        driver.advance(0.4s);
    }
    void jump() { choose(getLocalString("PUZZLE_LIST_MENU_GOTO_LINE")); }
    void askToClear() { choose(getLocalString("PUZZLE_LIST_DELETE_IMAGE") + "..."); }

    /// The pass file as "0100 at 2".
    [[nodiscard]] std::string storedPasses() const {
        const ValueMap stored = plist::readDictionary(passPath).value();
        std::string marks;
        for (const Value& mark : valueForKey(stored, "data").asArray()) marks += mark.asString();
        return marks + " at " + valueForKey(stored, "lastview").asString();
    }
    [[nodiscard]] static std::string passText(ValueArray marks, const char* lastView = "0") {
        return plist::serialize(ValueMap{{"data", std::move(marks)}, {"lastview", lastView}});
    }

    // Not constant, because some tests switch to another collection. The pass file and thumbnail
    // paths below stay with "easy".
    std::string path = KbFileUtil::getPuzzleBlackDirectory() + "easy.txt";
    const std::string passPath = KbFileUtil::getPuzzlePassRecordDirectory() + "easy.txt";
    const std::string thumbnails = KbFileUtil::getPuzzlePassRecordDirectory() + "easy/";
    // The list that reopen() showed last, and null before the first one.
    PuzzleListScene* list = nullptr;
};

TEST_F(Collection, AWinLeavesAMarkAndAThumbnailAndKeepsThePlace) {
    open(sampleEntries(30));
    list->gotoItemAt(20);
    // Kept from before the game, since coming back from the result screen must not move the list.
    const Point offset = driver.find<ListView>()->contentOffset();
    EXPECT_EQ(row(20)->mainLabel->text(), "No. 21");
    EXPECT_EQ(row(20)->detailLabel->text(), "6 x 5");

    tapRow(20);
    winAndGoBack();
    EXPECT_EQ(driver.find<ListView>()->contentOffset().y, offset.y);
    EXPECT_TRUE(row(20)->solvedMark->isVisible());
    EXPECT_EQ(row(20)->icon->imagePath(), thumbnails + "20.jpg");
    EXPECT_FALSE(row(21)->solvedMark->isVisible());
    EXPECT_THAT(row(21)->icon->imagePath(), testing::EndsWith("block-icon-1.png"));

    reopen();
    ASSERT_TRUE(row(20));
    EXPECT_TRUE(row(20)->solvedMark->isVisible());
    // Five rows fill the page, so with item 20 at the top again, item 24 ends at the lower edge.
    EXPECT_EQ(row(24)->screenBox().y, 0);
    EXPECT_THAT(driver.complaints(), IsEmpty());
}

TEST_F(Collection, AShortPassFileIsPaddedALongOneCutAndAnUnreadableOneReplaced) {
    // Each file is opened with three puzzles and so must end with three marks. If the marks cannot
    // be read, the last view is reset as well: "2" becomes 0 in the fourth case.
    const std::pair<std::string, std::string> cases[] = {
        {passText({"0", "1", "1"}, "2"), "011 at 2"},
        {passText({"0", "1"}, "1"), "010 at 1"},
        {passText({"1", "1", "1", "0"}, "3"), "111 at 3"},
        {plist::serialize(ValueMap{{"lastview", "2"}}), "000 at 0"},
        {"<plist><dict><key>da", "000 at 0"},
    };
    for (const auto& [before, after] : cases) {
        putFile(passPath, before);
        open(sampleEntries(3));
        EXPECT_EQ(storedPasses(), after) << before;
    }
}

TEST_F(Collection, OnlyNewsOfAPuzzleInRangeIsWritten) {
    putFile(passPath, passText({"0", "1", "0"}));
    open(sampleEntries(3));
    // With the file gone, any write shows, because it would create the file again.
    KbFileUtil::deleteFile(passPath);
    // No item at all, an item already marked, and the two numbers just outside 0 to 2.
    for (const Value& object : {Value(), Value("1"), Value("-1"), Value("3")}) {
        NotificationCenter::postNotification(notification::kGameFinished, object);
    }
    EXPECT_FALSE(KbFileUtil::fileExist(passPath));
    NotificationCenter::postNotification(notification::kGameFinished, "2");
    // The mark of item 1 was only in the deleted file, so "011" shows that the list writes all
    // marks from memory.
    EXPECT_EQ(storedPasses(), "011 at 0");
}

TEST_F(Collection, AMissingFileGivesAnEmptyListAndSparesTheMarks) {
    putFile(passPath, passText({"1", "0"}, "1"));
    // No data file was written. The two marks must stay, although a list of no puzzles would
    // otherwise cut them to none.
    reopen();
    jump();
    askToClear();
    // Neither menu entry opened anything over the list, so the title is the only text.
    EXPECT_THAT(driver.texts(), ElementsAre("Easy"));
    EXPECT_FALSE(list->getPuzzleAtIndex(0));
    EXPECT_EQ(storedPasses(), "10 at 1");
    driver.pressBack();
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(Collection, ABrokenEntryOpensNothingAndTheListStaysUsable) {
    // Items 0 to 4 fail at different depths: wrong type, too few fields, and a board that cannot
    // be read. Item 5 is sound.
    open({ValueArray{}, 7, "name", "name;5", "name;5;6;nonsense", kSampleEntry});
    for (int item = 0; item < 5; ++item) {
        // Item 4 has both sizes, so its row shows "6 x 5", and only opening it fails.
        EXPECT_EQ(row(item)->detailLabel->text(), item < 4 ? "" : "6 x 5") << item;
        tapRow(item);
        EXPECT_THAT(stack(), ElementsAre("collection")) << item;
    }
    tapRow(5);
    EXPECT_TRUE(isPlaying());
}

TEST_F(Collection, OnlyTheRowOfTheSavedGameContinuesIt) {
    // Tells a continued game from a new one: leaveUnfinished() fills all but one cell, while a new
    // board starts with this cell open.
    const auto isFirstCellFilled = [&] { return shownBoard(driver).cellAt({0, 0}).isCorrectCell(); };
    open(sampleEntries(3));
    tapRow(1);
    leaveUnfinished();
    tapRow(2);
    EXPECT_FALSE(isFirstCellFilled());
    driver.pressBack();
    tapRow(1);
    EXPECT_TRUE(isFirstCellFilled());

    // Same entries and same row, but another file: the saved game belongs to its collection and
    // not just to a row number.
    path = KbFileUtil::getPuzzleBlackDirectory() + "other.txt";
    open(sampleEntries(3));
    tapRow(1);
    EXPECT_FALSE(isFirstCellFilled());
}

TEST_F(Collection, APuzzleIsHandedOutWithItsPlaceInTheLibrary) {
    putFile(passPath, passText({"0", "1", "0"}));
    open(sampleEntries(3));
    const auto puzzle = list->getPuzzleAtIndex(1);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->name, "Easy / No. 2");
    EXPECT_EQ(puzzle->level, 2);
    EXPECT_TRUE(puzzle->passed);
    EXPECT_FALSE(list->getPuzzleAtIndex(0)->passed);

    for (const int index : {-1, 3}) EXPECT_FALSE(list->getPuzzleAtIndex(index));
    // Of three puzzles, items 0 and 1 have a next one. Item 2 is the last, and -1 is no puzzle,
    // even though 0 would follow it.
    for (const int index : {-1, 0, 1, 2}) EXPECT_EQ(list->hasNextPuzzle(index), index == 0 || index == 1) << index;
}

TEST_F(Collection, OnePuzzleOfOneCollectionIsPlayedFromTheBuiltInRecord) {
    // 160 entries, so that item 156 exists in both collections and only the file name makes the
    // difference.
    open(sampleEntries(160));
    EXPECT_EQ(list->getPuzzleAtIndex(156)->rows, 5);

    path = KbFileUtil::getPuzzleBlackDirectory() + "exercise_black_15x15_1.txt";
    open(sampleEntries(160));
    EXPECT_EQ(list->getPuzzleAtIndex(155)->rows, 5);
    list->gotoItemAt(156);
    // The row still shows the size from the data file. The built-in record, with 15 rows, takes
    // its place only when the puzzle is handed out to be played.
    EXPECT_EQ(row(156)->detailLabel->text(), "6 x 5");
    tapRow(156);
    EXPECT_EQ(playedPuzzle().rows, 15);
}

TEST(GotoStep, GrowsByFiftyForEveryFiveHundredPuzzles) {
    // The counts lie on both sides of each limit. From 10 on the step is 50 * ((count - 10) / 500
    // + 1) in whole numbers: 509 gives 50 * (0 + 1) = 50, and 510 gives 50 * (1 + 1) = 100.
    for (const auto& [count, step] : {std::pair{9, 0}, {10, 50}, {509, 50}, {510, 100}, {1009, 100}, {1010, 150}}) {
        EXPECT_EQ(gotoStepFor(count), step) << count;
    }
}

TEST_F(Collection, TheJumpMenuOffersRangesLastFirstAndScrollsToThem) {
    // Keeps only texts like "1 - 50" and drops everything else on the screen.
    const auto ranges = [&] {
        auto texts = driver.texts();
        std::erase_if(texts, [](const std::string& text) { return text.find(" - ") == std::string::npos; });
        return texts;
    };
    open(sampleEntries(9));
    jump();
    // Below 10 puzzles the step is 0, and the whole list is one range.
    EXPECT_THAT(ranges(), ElementsAre("1 - 9"));

    open(sampleEntries(102));
    jump();
    EXPECT_THAT(ranges(), ElementsAre("101 - 102", "51 - 100", "1 - 50"));
    driver.tapText("51 - 100");
    // Item 50 goes to the top, which puts item 54, the fifth row, at the lower edge.
    EXPECT_EQ(row(54)->screenBox().y, 0);
    jump();
    driver.tapText("101 - 102");
    // Only two rows are left from item 100, so the list stops at its end, with the last row at the
    // lower edge.
    EXPECT_EQ(row(101)->screenBox().y, 0);
    jump();
    driver.tapText("1 - 50");
    EXPECT_EQ(row(0)->screenBox().top(), HeaderLayer::pageSize().height);
}

TEST_F(Collection, ClearingARangeTakesItsMarksAndThumbnailsOnly) {
    putFile(passPath, passText({"1", "1", "0", "1"}));
    open(sampleEntries(4));
    for (const char* name : {"1.jpg", "2.jpg"}) putFile(thumbnails + name, "picture");
    // Line numbers run from 1 to 4 here: 0 is too low, 3 to 2 runs backwards and 5 is too high.
    // Each is refused without a change.
    for (const auto& [first, last] : {std::pair{0, 2}, {3, 2}, {2, 5}}) {
        EXPECT_FALSE(list->didSelectLineNumber(first, last)) << first << "-" << last;
    }
    EXPECT_EQ(storedPasses(), "1101 at 0");

    askToClear();
    driver.tap(*driver.find<EditBox>());
    driver.type("2-3");
    driver.tapKey("OK");
    driver.advance(0.5s);
    EXPECT_TRUE(driver.shows("SUCCEED"));
    EXPECT_EQ(storedPasses(), "1001 at 0");
    EXPECT_FALSE(row(1)->solvedMark->isVisible());
    for (const char* name : {"1.jpg", "2.jpg"}) EXPECT_FALSE(KbFileUtil::fileExist(thumbnails + name));
    EXPECT_TRUE(list->didSelectLineNumber(3, 3)) << "with nothing to clear";
}

TEST_F(Collection, AListOfRangesIsClearedWholeOrNotAtAll) {
    const struct {
        const char* typed;
        const char* passesAfter;
        bool isThumbnailKept;
        const char* sound;
    } cases[] = {
        {"2,4-9", "111111 at 0", true, "invalid"},
        {"7,2", "111111 at 0", true, "invalid"},
        {"2,4-5", "101001 at 0", false, "btn"},
    };
    for (const auto& [typed, passesAfter, isThumbnailKept, sound] : cases) {
        SCOPED_TRACE(typed);
        putFile(passPath, passText({"1", "1", "1", "1", "1", "1"}));
        putFile(thumbnails + "1.jpg", "picture");
        open(sampleEntries(6));
        askToClear();
        driver.tap(*driver.find<EditBox>());
        driver.type(typed);
        (void)driver.takeSounds();
        driver.tapKey("OK");
        driver.advance(0.5s);
        EXPECT_EQ(storedPasses(), passesAfter);
        EXPECT_EQ(KbFileUtil::fileExist(thumbnails + "1.jpg"), isThumbnailKept);
        // The sounds were emptied just before the tap on OK, so only its own sound is left.
        EXPECT_THAT(driver.takeSounds(), ElementsAre(sound));
        EXPECT_EQ(driver.findAll<InforNotifyLayer>().size(), isThumbnailKept ? 0u : 1u);
        // A refused list keeps the input open, while an accepted one closes it and shows the
        // notice. The kept thumbnail of item 1 marks the refused cases.
        EXPECT_EQ(driver.find<LineInputLayer>() != nullptr, isThumbnailKept);
    }
}

}  // namespace
}  // namespace pixtarn

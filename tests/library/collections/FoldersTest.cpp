/*
 * Tests the list of collections and the ways back into a saved game. A game is saved by really
 * playing a puzzle and leaving it one cell short; the tests then follow the "continue" entry
 * through the screens it puts on the stack, or damage the saved file first. That entry is row 0
 * while it is there and moves every collection down by one row.
 */
#include "library/ListTest.h"
#include "library/collections/ContinueGame.h"

namespace pixtarn {
namespace {

constexpr const char* kContinue = "FOLDER_LIST_ITEM_CONTINUE_GAME";

class Folders : public ListTest {
protected:
    // Only the beginner collection gets a data file, so it is the one that the tests play from.
    Folders() { putFile(beginner, dataFileText(sampleEntries(3))); }

    void open(FolderListType kind = FolderListTypeBlack) { driver.show(PuzzleFolderListScene::createScene(kind)); }
    // Counted by height, because rows outside the view cannot be found. Row 0 must be in view.
    [[nodiscard]] float rowCount() const { return driver.find<ListView>()->contentHeight() / row(0)->height(); }

    void saveGame(const std::string& path, bool fromPack) {
        putFile(path, dataFileText(sampleEntries(3)));
        driver.show(PuzzleListScene::createScene("Pets", path, PuzzleTypeBlack, fromPack));
        tapRow(1);
        leaveUnfinished();
        driver.pressBack();
    }
    // Replaces one value and keeps the rest of the saved file, so that a test meets exactly one
    // kind of damage.
    void changeSavedGame(const char* key, const char* text) const {
        ValueMap saved = plist::readDictionary(savePath).value();
        saved[key] = text;
        putFile(savePath, plist::serialize(saved));
    }

    const std::string beginner = KbFileUtil::getPuzzleBlackDirectory() + "exercise_black_5x5.txt";
    const std::string savePath = UnfinishedGameFile::path(UnfinishedGameFile::Slot::Black);
};

TEST_F(Folders, EachKindListsItsCollectionsAndThenThePacks) {
    for (const auto& [kind, rows] : {std::pair{FolderListTypeBlack, 15}, {FolderListTypeColor, 12}}) {
        open(kind);
        EXPECT_EQ(rowCount(), rows);
        // Offset zero shows the end of the list, where the row for the packs is.
        driver.find<ListView>()->setContentOffset({});
        driver.tapKey("FOLDER_LIST_ITEM_MORE_BLACK");
        EXPECT_THAT(stack(), ElementsAre("folders", "packs"));
        driver.pressBack();
        driver.pressBack();
    }
}

TEST_F(Folders, TheContinueEntryComesWithASavedGameAndGoesWithItsWin) {
    open();
    const std::string title = row(0)->titleLabel->text() + "(5-10)";
    tapRow(0);
    EXPECT_THAT(driver.takeSounds(), ElementsAre("btn"));
    tapRow(2);
    leaveUnfinished();
    driver.pressBack();
    EXPECT_EQ(rowCount(), 16);
    // Item 2 was played, hence "No. 3", after the title of the row it was opened from.
    EXPECT_EQ(row(0)->detailLabel->text(), title + " / No. 3");

    open(FolderListTypeColor);
    // The game was saved from a black puzzle, so the color list does not offer it.
    EXPECT_FALSE(driver.shows(kContinue));
    driver.pressBack();
    EXPECT_EQ(rowCount(), 16);

    tapRow(0);
    EXPECT_THAT(stack(), ElementsAre("folders", "collection", "play"));
    EXPECT_TRUE(shownBoard(driver).cellAt({0, 0}).isCorrectCell());
    winAndGoBack();
    EXPECT_TRUE(row(2)->solvedMark->isVisible());
    driver.pressBack();
    // The win removed the saved game, and the list already open below must drop its entry too.
    EXPECT_FALSE(driver.shows(kContinue));
    EXPECT_EQ(rowCount(), 15);
}

TEST_F(Folders, AGameFromAPackIsContinuedAboveThePackList) {
    saveGame(KbFileUtil::getPuzzleDirectory() + "pets/pets.txt", true);
    open();
    EXPECT_TRUE(driver.showsText("More Puzzles(Pets) / No. 2"));
    tapRow(0);
    EXPECT_THAT(stack(), ElementsAre("folders", "packs", "collection", "play"));
    for (int screen = 0; screen < 4; ++screen) driver.pressBack();
    EXPECT_THAT(stack(), IsEmpty());

    // The same four screens must come up when the game is continued from outside the folder list,
    // which is then made by the function passed in.
    continueSavedGame(PuzzleTypeBlack, [] { return PuzzleFolderListScene::createScene(FolderListTypeBlack); });
    EXPECT_THAT(stack(), ElementsAre("folders", "packs", "collection", "play"));
}

TEST_F(Folders, ADamagedSavedGameLeavesEveryScreenUsable) {
    saveGame(beginner, false);
    open();
    changeSavedGame("puzzlestring", "nonsense");
    tapRow(0);
    // The puzzle cannot be restored, but its collection still opens.
    EXPECT_THAT(stack(), ElementsAre("folders", "collection"));
    driver.pressBack();

    changeSavedGame("puzzletitle", "");
    tapRow(0);
    KbFileUtil::deleteFile(savePath);
    // The entry is still on the screen although its file is gone, and tapping it must open
    // nothing.
    tapRow(0);
    EXPECT_THAT(stack(), ElementsAre("folders"));
    // Row 1 is the beginner collection, because the entry still takes row 0.
    tapRow(1);
    EXPECT_THAT(stack(), ElementsAre("folders", "collection"));
}

}  // namespace
}  // namespace pixtarn

/*
 * Leaves games unfinished and checks that they come back as they were, that they are stored in the
 * file of their kind, and that the file goes when it no longer applies. Tests open, mark and leave
 * a game through the fixture, then compare the whole dictionary on disk or reopen the game. Others
 * edit that file to see how damaged values are read. An untouched fresh game writes nothing, so a
 * mark has to be made before leaving where a file is wanted. The month record of won days is
 * covered at the end.
 */
#include "PlayJourney.h"
#include "platform/io/PropertyList.h"
#include "play/screen/MonthPassFile.h"

namespace pixtarn {
namespace {

// Adds access to the stored dictionaries. The file must already exist when entries are read or
// edited, because value() throws otherwise.
class SavedGames : public PlayJourney {
protected:
    static ValueMap entriesOf(Slot slot) { return plist::readDictionary(UnfinishedGameFile::path(slot)).value(); }

    static void edit(Slot slot, const ValueMap& changes) {
        ValueMap entries = entriesOf(slot);
        // Replaces just the named entries, so a test can damage one value in a file the game wrote
        // itself.
        for (const auto& [key, value] : changes) entries[key] = value;
        ASSERT_TRUE(plist::writeDictionary(entries, UnfinishedGameFile::path(slot)));
    }

    void markAndLeave() {
        tapCell(game, kInPicture[0]);
        game.pressBack();
    }

    /// Leaves a game after two mistakes and a hint, and expects to find it so again.
    void leaveAndComeBack(const std::function<void()>& open, const std::function<void()>& reopen) {
        // Three wins make hints limited, so the one used here leaves 2 to be found again.
        setWins(3);
        open();
        tapCell(game, kInPicture[0]);
        makeMistakes(2);
        useHintOn(kInPicture[1]);
        const std::string before = cells();
        game.tapImage("goback-btn.png");
        ASSERT_TRUE(isBackAtList());

        reopen();
        EXPECT_EQ(cells(), before);
        EXPECT_TRUE(showsMistakes(2));
        EXPECT_EQ(hints(), 2);
    }

    // The cells follow from leaveAndComeBack: the first blank cell is a mistake (-1), the next is
    // filled (0), then another mistake and the cell opened by the hint. The other 21 stay
    // untouched at -2.
    static ValueMap rabbitFileWith(ValueMap entries) {
        entries.insert({{"type", "0"},
                        {"puzzlestring", sample::kRabbit},
                        {"hintnumber", "2"},
                        {"errornum", "2"},
                        {"cell", "-1 0 -1 0 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2 -2"}});
        return entries;
    }
};

TEST_F(SavedGames, CollectionGameComesBackAndIsWonAsTheSamePuzzle) {
    leaveAndComeBack([this] { openPuzzle(2); }, [this] { continuePuzzle(); });
    EXPECT_EQ(entriesOf(Slot::Black), rabbitFileWith({{"level", "3"},
                                                      {"puzzlename", "Samples / 3"},
                                                      {"puzzletitle", "Samples"},
                                                      {"puzzlepath", KbFileUtil::getPuzzleDirectory() + "samples.txt"},
                                                      {"KSaveImagePath", KbFileUtil::getPuzzlePassRecordDirectory()},
                                                      {"puzzleindex", "2"},
                                                      {"KSavePassed", "0"},
                                                      {"KSaveIsMoreType", "0"}}));
    const auto saved = UnfinishedGameFile::read(PuzzleTypeBlack).value();
    EXPECT_TRUE(saved.namesItsCollection());
    // The folder is not compared, only the file name and the index, so a collection found under
    // another path still owns its game.
    EXPECT_TRUE(saved.belongsTo("/elsewhere/samples.txt", 2));
    EXPECT_FALSE(saved.belongsTo("/elsewhere/samples.txt", 1));
    EXPECT_FALSE(saved.belongsTo("/elsewhere/other.txt", 2));

    // The continued game must still know its entry in the collection, or the points, the
    // notification and the thumbnail would go astray.
    win();
    EXPECT_EQ(score(), 20);
    EXPECT_THAT(announced, ElementsAre("KNotificationGameFinished 2"));
    EXPECT_TRUE(KbFileUtil::fileExist(KbFileUtil::getPuzzlePassRecordDirectory() + "2.jpg"));
}

TEST_F(SavedGames, FrontierStageComesBackButNotInAnotherStage) {
    leaveAndComeBack([this] { openStage(4); }, [this] { openStage(4); });
    game.pressBack();
    const ValueMap file = rabbitFileWith({{"addscore", "1"}, {"curlevel", "4"}, {"maxlevel", "5"}});
    EXPECT_EQ(entriesOf(Slot::Stage), file);

    // Switching the limit on restarts the running game and normally removes its saved file. Stage
    // 3 is not the frontier, so neither this restart nor leaving it with a mark may touch the file
    // of stage 4.
    setMistakeLimit(false);
    openStage(3);
    setMistakeLimit(true);
    markAndLeave();
    EXPECT_EQ(entriesOf(Slot::Stage), file);

    // The file still belongs to stage 4, so the new frontier stage starts empty.
    stages.frontier = 5;
    openStage(5);
    EXPECT_EQ(cells(), "");
    EXPECT_TRUE(showsMistakes(0));
}

TEST_F(SavedGames, NextStageContinuesTheFrontiersSavedGame) {
    stages.frontier = 5;
    leaveAndComeBack([this] { openStage(5); },
                     [this] {
                         // Reaches stage 5 by way of the result dialog of stage 4, and the saved
                         // game must be picked up there just as from the list.
                         openStage(4);
                         win();
                         game.tapKey("RESULT_DIALOG_BTN_PLAY_NEXT");
                     });
    EXPECT_TRUE(game.showsText("6"));
    const ValueMap saved = entriesOf(Slot::Stage);
    // Leaving a continued game without a new mark must keep its file unchanged.
    game.pressBack();
    EXPECT_EQ(entriesOf(Slot::Stage), saved);
}

TEST_F(SavedGames, ARestartedBoardLeftUntouchedLeavesNoSavedGame) {
    const std::function<void()> restarts[] = {
        [this] { chooseFromMenu("NEW_GAME_DIALOG_RESTART"); },
        [this] {
            // The game came back with two mistakes, so this one is the third and opens the dialog.
            // It uses the third blank cell because the first two are taken.
            makeMistakes(1, 2);
            game.tapKey("NEW_GAME_DIALOG_RESTART");
        },
    };
    const std::pair<std::function<void()>, std::function<void()>> games[] = {
        {[this] { openPuzzle(2); }, [this] { continuePuzzle(); }},
        {[this] { openStage(4); }, [this] { openStage(4); }},
        {[this] { openToday(); }, [this] { openToday(); }},
    };
    for (const auto& restart : restarts) {
        for (const auto& [open, reopen] : games) {
            leaveAndComeBack(open, reopen);
            restart();
            EXPECT_EQ(cells(), "");
            // The old file must not survive the restart, or the player would find the discarded
            // marks again.
            game.pressBack();
            ASSERT_TRUE(isBackAtList());
            EXPECT_FALSE(isSaved(Slot::Black) || isSaved(Slot::Stage) || isSaved(Slot::Daily));
        }
    }
}

TEST_F(SavedGames, TodayComesBackWithItsTimeButNotTomorrow) {
    leaveAndComeBack([this] { openToday(); }, [this] { openToday(); });
    // Two mistakes took 2 x 1.2 = 2.4 seconds, stored and shown as 2.
    EXPECT_EQ(seconds(), 2);
    EXPECT_EQ(
        entriesOf(Slot::Daily),
        rabbitFileWith(
            {{"level", "5"}, {"puzzlename", ""}, {"puzzletitle", ""}, {"KSaveTimer", "2"}, {"KSaveDate", kToday}}));
    game.pressBack();

    // Opening another day also deletes the old file, as that game can no longer be continued.
    openToday("20240301");
    EXPECT_EQ(cells(), "");
    EXPECT_EQ(seconds(), 0);
    EXPECT_FALSE(isSaved(Slot::Daily));
}

TEST_F(SavedGames, EachKindHasItsFileAndAnUntouchedGameReplacesNone) {
    openPuzzle(1);
    markAndLeave();
    // Uses the same file as puzzle 1, but without a mark it must not replace that game.
    openPuzzle(2);
    game.pressBack();
    // A past day is not saved at all, even when played for points and marked.
    openPastDay(true);
    markAndLeave();

    collection = sample::Collection(sample::target(9, 9, PuzzleTypeColor), PuzzleTypeColor);
    openPuzzle();
    // Leaves 30 cells unsolved, so the game can be left and still be won after continuing.
    solveShownPuzzle(game, 30);
    const std::string colorCells = cells();
    game.pressBack();

    EXPECT_EQ(entriesOf(Slot::Black)["puzzleindex"], Value("1"));
    EXPECT_FALSE(isSaved(Slot::Daily));
    continuePuzzle();
    EXPECT_EQ(cells(), colorCells);
    win();
    EXPECT_FALSE(isSaved(Slot::Color));
    EXPECT_TRUE(isSaved(Slot::Black));
}

TEST_F(SavedGames, WinCutShortByTheProgramsEndComesOnContinuing) {
    openPuzzle();
    solveShownPuzzle(game, 1);
    const Point last = cellPoint(shownBoard(game), {4, 4});
    // The touch goes straight to the input so that no time passes. The board is then finished, but
    // the win has not yet been carried out.
    game.touchDown(last);
    game.runtime().input().touchEnded(last);
    ASSERT_TRUE(shownBoard(game).isGameFinished());
    // Going into the background saves the solved board. Removing the scene then stands for the end
    // of the program, before any points are given.
    PlayScene::running()->didEnterBackground();
    sceneStack().popScene();
    game.settle();
    ASSERT_EQ(score(), 0);

    continuePuzzle();
    game.advance(0.5s);
    EXPECT_TRUE(game.shows("RESULT_DIALOG_WIN"));
    EXPECT_EQ(score(), 20);
    EXPECT_FALSE(isSaved(Slot::Black));
}

TEST_F(SavedGames, ValuesOutOfRangeAreClampedOrIgnored) {
    const auto puzzle = PuzzleItem::parsePuzzle(sample::target(2, 3, PuzzleTypeColor), PuzzleTypeColor);
    const auto progressAfter = [&](const ValueMap& changes) {
        // Starts from valid values of 1, so an edit without effect would show up as 1. The list
        // has six cells for 2 rows of 3.
        UnfinishedGameFile::writeDailyGame(*puzzle, kToday, {1, 1, 1, std::vector<std::string>(6, "0")});
        edit(Slot::Daily, changes);
        const GameProgress progress = UnfinishedGameFile::read(Slot::Daily)->progress(*puzzle);
        return fmt::format("{} {} {} [{}]", progress.errors, progress.hints, progress.seconds,
                           fmt::join(progress.cells, " "));
    };
    // The limits are 3 mistakes, 3 hints and 359999 seconds, which is 99:59:59. Values below zero
    // become 0, and unreadable ones fall back to 0 mistakes, 3 hints and 0 seconds.
    EXPECT_EQ(progressAfter({{"errornum", "9"}, {"hintnumber", "99"}, {"KSaveTimer", "2147483647"}}),
              "3 3 359999 [0 0 0 0 0 0]");
    EXPECT_EQ(progressAfter({{"errornum", "-1"}, {"hintnumber", "-1"}, {"KSaveTimer", "-1"}}), "0 0 0 [0 0 0 0 0 0]");
    EXPECT_EQ(progressAfter({{"errornum", "x"}, {"hintnumber", ""}, {"KSaveTimer", ValueArray{}}}),
              "0 3 0 [0 0 0 0 0 0]");
    // A bad cell becomes -2, untouched, without harming its neighbours: 2 and -1 are kept, the
    // other four are not. A list of the wrong length is dropped as a whole.
    EXPECT_EQ(progressAfter({{"cell", "2 3 -1 -7 x 99999999999"}}), "1 1 1 [2 -2 -1 -2 -2 -2]");
    EXPECT_EQ(progressAfter({{"cell", "0 0 0"}}), "1 1 1 []");
}

TEST_F(SavedGames, DamagedFileMeansAFreshStart) {
    ASSERT_TRUE(KbFileUtil::writeToFile("<plist><dict><key>cell", UnfinishedGameFile::path(Slot::Stage)));
    openStage(4);
    EXPECT_EQ(cells(), "");
    game.pressBack();

    // Each round writes a fresh file first, so only one entry is damaged at a time. The file can
    // still be read, but no scene may come of it.
    for (const ValueMap& damage : {ValueMap{{"puzzlestring", "5;5;"}}, ValueMap{{"type", "7"}}}) {
        openPuzzle();
        markAndLeave();
        edit(Slot::Black, damage);
        EXPECT_FALSE(PlayScene::createPlayScene(*UnfinishedGameFile::read(Slot::Black), &collection));
    }
}

TEST_F(SavedGames, MonthRecordHasOneMarkForEachDay) {
    const std::string march = KbFileUtil::getOldDailyPuzzlePassDirectory() + "202403.txt";
    EXPECT_EQ(MonthPassFile::read(2023, 2), MonthPassFile::Days(28, "0"));

    // March has 31 days, so a list of 30 is not accepted and reading gives 31 empty marks.
    ASSERT_TRUE(MonthPassFile::write(2024, 3, MonthPassFile::Days(30, "1")));
    EXPECT_EQ(MonthPassFile::read(2024, 3), MonthPassFile::Days(31, "0"));
    ValueArray days(31, "0");
    EXPECT_EQ(plist::readDictionary(march), (ValueMap{{"data", days}}));

    // Only the first date is a real day. The others have a day or month out of range or are too
    // short, and must leave the record of March as it is.
    for (const char* date : {"20240331", "20240332", "20240300", "20241301", "202403", ""})
        MonthPassFile::markWon(date);
    days.back() = "1";
    EXPECT_EQ(plist::readDictionary(march), (ValueMap{{"data", days}}));
}

}  // namespace
}  // namespace pixtarn

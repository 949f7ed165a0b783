/*
 * Plays whole stretches of the game as a player would, from the first launch to wins, stages,
 * online ranking and downloaded packs. Between launches the tests close the game without warning,
 * fill the disk or rewrite saved files, then check what is still there after the next start.
 * Progress is compared through the marks on the shown board, taken before the game closes and
 * again once the puzzle is reopened. Services are created before the launch that receives their
 * address.
 */
#include "journeys/Journey.h"
#include "library/collections/PuzzleFolderListScene.h"
#include "library/collections/PuzzleListScene.h"
#include "library/home/HelloWorld.h"
#include "platform/io/Files.h"
#include "services/KbFileUtil.h"
#include "services/ScoreUtility.h"
#include "support/LibraryFiles.h"
#include "support/Sandbox.h"
#include "ui/TextInputLayer.h"

namespace pixtarn {
namespace {

constexpr std::string_view kContinue = "FOLDER_LIST_ITEM_CONTINUE_GAME";

TEST_F(Journey, FirstLaunchToFirstWin) {
    launch();
    game->pressBack();
    // The back key must not skip the splash, nor close the game.
    EXPECT_TRUE(game->showsImage("splash-icon.png"));
    game->passSplash();
    for (const char* page : {"HELP_PAGE_DESC_1", "HELP_PAGE_DESC_2", "HELP_PAGE_DESC_3", "HELP_PAGE_DESC_4",
                             "HELP_PAGE_DESC_5", "FIRST_HELP_MORE_TOOLBAR_TEXT"}) {
        ASSERT_TRUE(game->shows(page)) << page;
        // A fling from right to left turns to the next page; the half second after it lets the
        // page settle before the next text is looked for.
        game->fling({1100, 1300}, {400, 1300});
        game->advance(500ms);
    }
    game->tapKey("PLAY");
    game->tapKey("OK");
    game->tapKey("FOLDER_LIST_ITEM_BEGINNER");
    EXPECT_FALSE(game->showsImage("win.png"));
    game->tapText("No. 1");
    game->win();
    game->tapKey("RESULT_DIALOG_BTN_CLOSE");
    EXPECT_TRUE(game->showsImage("win.png"));

    // The second launch reads the device afresh: no first-time text, nothing to continue since the
    // puzzle was finished, and the points of the one win.
    launch();
    game->passSplash();
    EXPECT_FALSE(game->shows("MAIN_PAGE_FIRST_TIME_TEXT"));
    EXPECT_FALSE(game->shows(kContinue));
    EXPECT_EQ(ScoreUtility::getInstance()->getScore(), 5);
    game->tapKey("MAIN_PAGE_BLOCK_TITLE_BLACK");
    game->tapKey("FOLDER_LIST_ITEM_BEGINNER");
    EXPECT_TRUE(game->showsImage("win.png"));
    EXPECT_TRUE(game->showsImage("0.jpg"));
}

TEST_F(Journey, AGameClosedHalfwayContinuesFromTheMainPageWithItsListsBehindIt) {
    launchToMainPage();
    game->openBeginnerPuzzle(3);
    solveShownPuzzle(*game, 2);
    // The board is not left by the back key. The next launch destroys the running game, so closing
    // alone has to save these marks.
    const std::string marks = shownBoard(*game).getBoard();

    launchToMainPage();
    EXPECT_TRUE(game->showsText("Beginner(5-10) / No. 3"));
    game->tapKey(kContinue);
    EXPECT_EQ(shownBoard(*game).getBoard(), marks);
    game->win();
    game->pressBack();
    EXPECT_TRUE(isOn<PuzzleListScene>());
    // Thumbnails are numbered from 0, so puzzle No. 3 has "2.jpg". The lists lie behind the board
    // although it was opened straight from the main page.
    EXPECT_TRUE(game->showsImage("2.jpg"));
    game->pressBack();
    EXPECT_TRUE(isOn<PuzzleFolderListScene>());
    game->pressBack();
    EXPECT_TRUE(isOn<HelloWorld>());
    EXPECT_FALSE(game->shows(kContinue));
}

TEST_F(Journey, ASavedGameStaysUntilItsWinIsOnTheDisk) {
    const auto winOnAFullDisk = [&](const std::function<void()>& open) {
        launchToMainPage();
        open();
        solveShownPuzzle(*game, 1);
        const std::string marks = shownBoard(*game).getBoard();
        // Restarting puts the unfinished game on the disk while there is still room; this is the
        // copy that has to survive.
        launchToMainPage();
        open();
        {
            const FullDisk fullDisk;
            game->win();
            EXPECT_TRUE(game->shows("RESULT_DIALOG_WIN"));
            // Closed while the disk is still full, so nothing can be written late, after room is
            // back. The launch below runs with space again.
            game.reset();
        }
        launchToMainPage();
        open();
        // The win could not be stored, so the saved game must still hold the marks from before it;
        // had it been removed at the win, both the win and the marks would be lost.
        EXPECT_EQ(shownBoard(*game).getBoard(), marks);
    };
    // A collection puzzle and a stage are opened and stored in different ways, so the same course
    // is run for both.
    winOnAFullDisk([&] { game->openBeginnerPuzzle(1); });
    winOnAFullDisk([&] {
        game->tapKey("MAIN_PAGE_BUTTON_LEVELS");
        game->tapText("1");
    });
}

TEST_F(Journey, ALaunchRemovesWhatAKilledWriterLeft) {
    // The name looks like a leftover, but the folder is neither the data folder itself nor below
    // RootDirectory, so the clean-up must leave it alone. The other two show that it covers both
    // of those places, subfolders included.
    const std::string foreign = data.path() + "other/.unfinished-1-0";
    const std::string leftovers[] = {data.path() + ".unfinished-1-1",
                                     data.path() + "RootDirectory/puzzlepass/a/.unfinished-1-2"};
    for (const std::string& path : {foreign, leftovers[0], leftovers[1]}) putFile(path, "half");
    launch();
    for (const std::string& path : leftovers) EXPECT_FALSE(files::fileExists(path)) << path;
    EXPECT_TRUE(files::fileExists(foreign));
}

TEST_F(Journey, ASavedGameCannotSendItsThumbnailElsewhere) {
    // Both values name the data folder. The second begins inside the record directory and climbs
    // out again with "../../", so checking only how a path begins would not stop it.
    for (const char* folder : {"", "RootDirectory/puzzlepass/../../"}) {
        launchToMainPage();
        game->openBeginnerPuzzle(1);
        solveShownPuzzle(*game, 1);
        // Leaving the board writes the saved game that is edited next.
        game->pressBack();
        const std::string path = KbFileUtil::getRootDirectory() + "saveblack.dat";
        ValueMap saved = plist::readDictionary(path).value();
        saved["KSaveImagePath"] = data.path() + folder;
        ASSERT_TRUE(plist::writeDictionary(saved, path));

        game->tapText("No. 1");
        game->win();
        EXPECT_TRUE(game->shows("RESULT_DIALOG_WIN"));
        EXPECT_FALSE(files::fileExists(data.path() + "0.jpg")) << folder;
    }
}

TEST_F(Journey, ADamagedSavedGameMeansAFreshStart) {
    launchToMainPage();
    game->openBeginnerPuzzle(1);
    solveShownPuzzle(*game, 2);
    game->pressBack();
    const std::string path = KbFileUtil::getRootDirectory() + "saveblack.dat";
    std::string saved = files::readFile(path).value();
    // The two sizes of the 5 by 5 record become letters of the same length. If the text is not
    // found, replace throws, so the test cannot pass on an undamaged file.
    saved.replace(saved.find(">5;5;"), 5, ">x;y;");
    ASSERT_TRUE(files::writeFile(path, saved));

    game->tapText("No. 1");
    // An empty board means that no mark was taken over from the damaged save.
    EXPECT_EQ(shownBoard(*game).getBoard(), "");
}

TEST_F(Journey, WinningAStageMovesTheFrontierForGood) {
    const auto openStage = [&](const char* number) {
        game->tapKey("MAIN_PAGE_BUTTON_LEVELS");
        game->tapText(number);
    };
    launchToMainPage();
    openStage("1");
    game->win();
    // Stage 2 follows directly from the dialog, so two wins are made and stage 3 becomes the
    // furthest open one. After the restart, a tap on 4 must stay on the list and a tap on 3 must
    // open a board.
    game->tapKey("RESULT_DIALOG_BTN_PLAY_NEXT");
    game->win();

    launchToMainPage();
    openStage("4");
    EXPECT_FALSE(isOn<BoardLayer>());
    game->tapText("3");
    EXPECT_TRUE(isOn<BoardLayer>());
}

TEST_F(Journey, AnInterruptedFirstUnpackingHealsAtTheNextLaunch) {
    const std::string puzzles = data.path() + "RootDirectory/puzzle/";
    // Both folders exist and one file is cut off, as when the game dies while unpacking. Finding
    // them there must not be taken for a finished unpacking, so the next launch has to fill both
    // folders.
    ASSERT_TRUE(files::createFolders(puzzles + "black") && files::createFolders(puzzles + "color"));
    ASSERT_TRUE(files::writeFile(puzzles + "black/exercise_black_5x5.txt", "<?xml version"));

    launchToMainPage();
    EXPECT_EQ(files::listFolder(puzzles + "black").size(), 14u);
    EXPECT_EQ(files::listFolder(puzzles + "color").size(), 11u);
    game->openBeginnerPuzzle(1);
    EXPECT_TRUE(isOn<BoardLayer>());
}

TEST_F(Journey, SwitchingTheMistakeLimitOffFromThePlayMenuKeepsTheGame) {
    launchToMainPage();
    game->openBeginnerPuzzle(1);
    solveShownPuzzle(*game, 2);
    const std::string marks = shownBoard(*game).getBoard();
    game->tapImage("menu-btn.png");
    game->tapKey("MENU_LIST_PAGE_TABLE_ITEM_SETTING");
    game->tapKey("SETTING_NAME_MISTAKE_LIMIT");
    game->pressBack();
    // The setting reaches the board already in play, and its marks stay as they were.
    EXPECT_FALSE(shownBoard(*game).getErrorLimit());
    EXPECT_EQ(shownBoard(*game).getBoard(), marks);
}

TEST_F(Journey, PointsWonOnTheMapReachTheRankingOfAPlayerWhoRegistersInTheMenu) {
    const LocalService service;
    launchToMainPage(service.url());
    game->tapKey("MAIN_PAGE_BOTTOM_BTN_MENU");
    game->tapKey("ME");
    game->tapKey("ME_SCENE_LOGIN_TITLE");
    // Name and password are both filled with "Heron"; the name is looked for in the ranking at the
    // end.
    for (TextInputLayer* field : game->findAll<TextInputLayer>()) {
        game->tap(*field);
        game->type("Heron");
    }
    game->tapKey("LOGIN_SCENE_BTN_REGISTER");
    game->load();
    game->advance(1s);
    game->pressBack();
    game->pressBack();

    game->tapKey("MAIN_PAGE_BUTTON_LEVELS");
    game->tapText("1");
    game->win();
    // Lets the points be sent before the ranking is opened, where they must appear beside the new
    // name.
    game->load();
    game->pressBack();
    game->pressBack();
    game->tapKey("MAIN_PAGE_BOTTOM_BTN_Rank");
    game->load();
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"Heron(Me)", "5"}));
}

TEST_F(Journey, ADownloadedPackIsPlayedAndContinuedFromTheMainPage) {
    const LocalService service;
    launchToMainPage(service.url());
    game->tapKey("MAIN_PAGE_BLOCK_TITLE_BLACK");
    // The entry for more packs is at the end of the list and has to be scrolled into view first.
    game->wheel(visibleSize().center(), -20);
    game->tapKey("FOLDER_LIST_ITEM_MORE_BLACK");
    game->load();
    game->tapText("1.");
    game->tapKey("OK");
    game->load();
    KbUserDefault::saveInt(ToolbarTypeNormal, setting::kPuzzleToolbarDefault);
    // The first tap on this row led to a question and the download; the second opens the pack now
    // on the device.
    game->tapText("1.");
    game->tapText("No. 1");
    solveShownPuzzle(*game, 1);

    launchToMainPage();
    game->tapKey(kContinue);
    game->win();
    game->pressBack();
    // Although continued from the main page, the game has the puzzle list and then the pack list
    // behind it, each showing the new progress.
    EXPECT_TRUE(game->showsImage("0.jpg"));
    game->pressBack();
    EXPECT_TRUE(game->showsImage("ok_indicator.png"));
}

}  // namespace
}  // namespace pixtarn

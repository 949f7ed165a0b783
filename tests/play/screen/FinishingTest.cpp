/*
 * Plays games to their end and checks what a win brings: the texts of the result dialog, points,
 * notifications, thumbnails, uploads and the removal of the saved game. The fixture opens a scene,
 * win() solves the board and waits for the dialog, and the test then reads the shared score and
 * settings. What counts depends on the kind of game and on whether the puzzle, stage or day was
 * won before. The last tests look at the solution images by themselves.
 */
#include "PlayJourney.h"
#include "play/screen/MonthPassFile.h"
#include "play/screen/SolutionImage.h"
#include "services/CipheredNumberText.h"
#include "support/StubService.h"
#include "ui/RequestDialog.h"

namespace pixtarn {
namespace {

TEST_F(PlayJourney, NothingOpensWithoutAPuzzle) {
    EXPECT_FALSE(PlayScene::createScene(0, nullptr));
    EXPECT_FALSE(PlayScene::createScene(collection.size, &collection));
    EXPECT_FALSE(PlayScene::createGuankaScene(0, nullptr));
    // The frontier stage itself can be opened, but not the one after it.
    EXPECT_FALSE(PlayScene::createGuankaScene(stages.frontier + 1, &stages));
    EXPECT_FALSE(PlayScene::createDailyFightScene(kToday, nullptr));
    EXPECT_FALSE(PlayScene::createOldDailyFightScene(kToday, true, nullptr));
}

TEST_F(PlayJourney, CollectionIsPlayedToItsLastPuzzle) {
    const std::string thumbnail = PuzzleThumbnail::path(KbFileUtil::getPuzzlePassRecordDirectory(), 1);
    bool thumbnailWasReady = false;
    // A list that redraws on this notification needs the thumbnail file at that moment, so its
    // existence is noted inside the observer and not after the win.
    const auto list = NotificationCenter::addObserver(
        notification::kGameFinished, [&](const Value&) { thumbnailWasReady = KbFileUtil::fileExist(thumbnail); });

    openPuzzle(1);
    EXPECT_THAT(game.takeSounds(), ElementsAre("start"));
    makeMistakes(1);
    // Puts a file in place, so that the later check proves the win removed it.
    PlayScene::running()->saveCurrentGame();
    ASSERT_TRUE(isSaved(Slot::Black));
    win();
    EXPECT_THAT(game.takeSounds(), Contains("win").Times(1));
    EXPECT_THAT(game.texts(), ElementsAre("Well done!", "Total score: 20", "+20 points", "Close", "Next"));
    EXPECT_TRUE(thumbnailWasReady);
    EXPECT_FALSE(isSaved(Slot::Black));

    game.tapKey("RESULT_DIALOG_BTN_PLAY_NEXT");
    EXPECT_EQ(cells(), "");
    EXPECT_TRUE(showsMistakes(0));
    // The next puzzle replaces the finished one in the same scene. A second board, or a second
    // scene on the stack, would make this check or the return to the list fail.
    EXPECT_EQ(game.findAll<BoardLayer>().size(), 1u);
    win();
    EXPECT_THAT(game.texts(), ElementsAre("Well done!", "Total score: 40", "+20 points", "Close"));

    game.tapKey("RESULT_DIALOG_BTN_CLOSE");
    EXPECT_TRUE(isBackAtList());
    EXPECT_THAT(announced, ElementsAre("KNotificationGameFinished 1", "KNotificationGameFinished 2"));
    EXPECT_EQ(score(), 40);
    EXPECT_EQ(wins::count(), 2);
    EXPECT_FALSE(isSaved(Slot::Black));
}

TEST_F(PlayJourney, PuzzleSolvedBeforeBringsNoPoints) {
    collection.solved = true;
    ScoreUtility::getInstance()->setScore(7);
    openPuzzle();
    win();
    EXPECT_THAT(game.texts(), ElementsAre("Well done!", "Total score: 7", "Close", "Next"));
    game.pressBack();
    EXPECT_TRUE(isBackAtList());
    EXPECT_EQ(score(), 7);
}

TEST_F(PlayJourney, PointsStopAtTheHighestScoreOfTheService) {
    // A stored score above the limit is cut to it on reading. Adding is limited too: 99,999,990 +
    // 20 would be 100,000,010, but 100,000,000 is kept.
    KbUserDefault::saveString(CipheredNumberText::encode(2'147'483'600), setting::kUserScore);
    EXPECT_EQ(score(), 100'000'000);
    ScoreUtility::getInstance()->setScore(99'999'990);
    openPuzzle();
    win();
    EXPECT_THAT(game.texts(), Contains("Total score: 100000000"));
    EXPECT_EQ(score(), 100'000'000);
}

TEST_F(PlayJourney, OnlyTheFrontierStageCounts) {
    // Leaves a saved game of frontier stage 4. Winning the earlier stage 3 must neither load that
    // file nor delete it, nor announce anything.
    openStage(4);
    tapCell(game, kInPicture[0]);
    game.pressBack();

    openStage(3);
    EXPECT_EQ(cells(), "");
    win();
    EXPECT_THAT(game.texts(), ElementsAre("Well done!", "Close", "Next"));
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_TRUE(isSaved(Slot::Stage));

    game.tapKey("RESULT_DIALOG_BTN_PLAY_NEXT");
    win();
    EXPECT_THAT(game.texts(), ElementsAre("Well done!", "Stage 5 cleared", "Close", "Next"));
    EXPECT_FALSE(isSaved(Slot::Stage));

    // The fixture's observer has raised the frontier from 4 to 5 on the win, which lets stage 5
    // open. Texts count from one, so index 5 appears as 6.
    game.tapKey("RESULT_DIALOG_BTN_PLAY_NEXT");
    EXPECT_TRUE(game.showsText("6"));
    win();
    EXPECT_THAT(game.texts(), ElementsAre("Well done!", "Stage 6 cleared", "Close"));
    EXPECT_THAT(announced, ElementsAre("KNotificationGuankaFinished 4", "KNotificationGuankaFinished 5"));
    EXPECT_EQ(score(), 10);
}

TEST_F(PlayJourney, PastDayBringsPointsOnlyWhenAskedFor) {
    for (const bool forPoints : {false, true}) {
        openPastDay(forPoints);
        // The dialog shows whole seconds, so 5.3 becomes 00:05. The time appears in both rounds,
        // but points and the notification come only in the second.
        game.advance(5.3s);
        win();
        EXPECT_THAT(game.texts(), ElementsAre("Well done!", "Time: 00:05", "Close"));
        game.tapKey("RESULT_DIALOG_BTN_CLOSE");
        EXPECT_EQ(score(), forPoints ? 80 : 0);
    }
    EXPECT_THAT(announced, ElementsAre("KNotificationOldDailyFinished 20240102"));
    EXPECT_FALSE(DailyResultText::load());
}

// Being the first base, this is constructed before PlayJourney, whose constructor already needs
// the address of the service. A member of the derived class would come too late.
struct WithService {
    StubService service;
};

class OnlinePlayJourney : protected WithService, public PlayJourney {
protected:
    OnlinePlayJourney() : PlayJourney({.dataFolder = {}, .serviceUrl = service.url()}) {
        service.answer("", {R"({"status":"0"})"});
        KbUserDefault::saveString("token", setting::kUserToken);
    }
};

TEST_F(OnlinePlayJourney, OnlyTheFirstWinOfTodayIsRecordedAndUploaded) {
    openToday();
    game.advance(3.3s);
    win();
    EXPECT_THAT(game.texts(), ElementsAre("Well done!", "Time: 00:03", "Close"));
    game.waitForNetwork();
    game.pressBack();

    openToday();
    // A marked board would normally be saved. Today has already been won, so even an explicit save
    // writes no file, and the second win shows no time.
    tapCell(game, kInPicture[0]);
    PlayScene::running()->saveCurrentGame();
    EXPECT_FALSE(isSaved(Slot::Daily));
    win();
    EXPECT_THAT(game.texts(), ElementsAre("Well done!", "Close"));
    // Without this wait a wrong second upload could still be under way when the requests are
    // counted.
    game.waitForNetwork();

    EXPECT_EQ(score(), 80);
    EXPECT_EQ(KbUserDefault::readString(setting::kNewestDailyFightResult), "20240229:3:1");
    EXPECT_THAT(MonthPassFile::read(2024, 2), Contains("1").Times(1));
    // Days are stored from index 0, so the 29th is at 28.
    EXPECT_EQ(MonthPassFile::read(2024, 2).at(28), "1");
    EXPECT_EQ(service.requests("fcuploaddaily").size(), 1u);
    const auto scores = service.requests("fcuploadstatus");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_THAT(scores[0].body, testing::HasSubstr(R"("score":80)"));
}

TEST_F(PlayJourney, FullScreenAdvertisementsDependOnTheWins) {
    struct Case {
        int wins;
        std::vector<std::string> atStart;
        std::string atResult;
    };
    const auto fullScreenCalls = [this] {
        auto calls = game.takeHostCalls();
        // Taking the calls also empties the list, so each check sees just the calls since the
        // previous one. Banner calls are dropped because they are not the subject here.
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("showFullAds"); });
        return calls;
    };
    for (const Case& each : {Case{2, {}, "showFullAds(0)"}, Case{6, {}, "showFullAds(1)"},
                             Case{7, {"showFullAds(1)"}, "showFullAds(1)"}}) {
        SCOPED_TRACE(each.wins);
        setWins(each.wins);
        openPuzzle();
        EXPECT_EQ(fullScreenCalls(), each.atStart);
        // A restart counts as a start and must bring the same calls as opening the puzzle.
        chooseFromMenu("NEW_GAME_DIALOG_RESTART");
        EXPECT_EQ(fullScreenCalls(), each.atStart);
        win();
        EXPECT_THAT(fullScreenCalls(), ElementsAre(each.atResult));
        game.pressBack();
    }
}

TEST_F(PlayJourney, PromoteDialogComesAtSetCountsUnlessRefused) {
    struct Case {
        const char* appId;
        const char* refusal;
        int count;
        bool shown;
        int countAfter;
    };
    // Six rounds each go on to a next puzzle, which takes seven puzzles in one collection.
    collection.size = 10;
    openPuzzle();
    // Without an app id, or after a refusal, the counter stands still. Otherwise it rises by one
    // per win, from 0 to 1 or 399 to 400, until it stays at 401.
    for (const Case& each :
         {Case{"", "", 1, false, 1}, Case{"app", "-1", 1, false, 1}, Case{"app", "", 0, false, 1},
          Case{"app", "", 1, true, 2}, Case{"app", "", 399, true, 400}, Case{"app", "", 401, false, 401}}) {
        KbUserDefault::saveString(each.appId, setting::kMoreAppId);
        KbUserDefault::saveString(each.refusal, setting::kAwakeUserPromote);
        KbUserDefault::saveInt(each.count, setting::kAwakeUserPromoteWinNum);
        win();
        game.tapKey("RESULT_DIALOG_BTN_PLAY_NEXT");
        EXPECT_EQ(game.find<ReqPromoteLayer>() != nullptr, each.shown) << each.count;
        EXPECT_EQ(KbUserDefault::readInt(setting::kAwakeUserPromoteWinNum, -1), each.countAfter);
        // The dialog lies over the board and has to go before the next round can play.
        if (each.shown) game.pressBack();
    }
}

TEST_F(PlayJourney, ThumbnailFitsItsSquareWithWholePixelsPerCell) {
    struct Case {
        int rows, cols, width, height;
    };
    // Cells get a whole number of pixels: 140 / 20 = 7 and 150 / 50 = 3. They never shrink below
    // one, so 200 rows give an image 200 pixels high.
    for (const Case& each : {Case{20, 10, 70, 140}, Case{50, 50, 150, 150}, Case{200, 5, 5, 200}}) {
        const auto puzzle = sample::Collection(sample::target(each.rows, each.cols)).getPuzzleAtIndex(2);
        ASSERT_TRUE(PuzzleThumbnail::write(*puzzle));
        const Image image = Image::load(puzzle->thumbnailFolder + "2.jpg").value();
        EXPECT_EQ(std::pair(image.width(), image.height()), std::pair(each.width, each.height));
    }
}

TEST(SolutionImage, PaintsEachCellFromTheTopLeft) {
    // At two pixels per cell, (1, 1) is the last pixel of the blank first cell and (2, 1) the
    // start of its filled right neighbour. The cell below the first is blank, so swapped axes
    // would be noticed.
    const Image rabbit = solutionImage(*sample::daily(), 2, kWhite);
    EXPECT_EQ(rabbit.at(1, 1), kWhite);
    EXPECT_EQ(rabbit.at(2, 1), (Color{79, 85, 111}));
    EXPECT_EQ(rabbit.at(0, 9), (Color{79, 85, 111}));

    const Image target =
        solutionImage(*PuzzleItem::parsePuzzle(sample::target(9, 9, PuzzleTypeColor), PuzzleTypeColor), 1, kBlack);
    EXPECT_EQ(target.at(0, 0), kBlack);
    EXPECT_EQ(target.at(4, 4), (Color{0xF2, 0xB1, 0x34}));
    EXPECT_EQ(target.at(0, 4), (Color{0x2F, 0x7F, 0xC1}));
}

}  // namespace
}  // namespace pixtarn

/*
 * Checks which stages the map marks as done, current or locked, what taps and drags do, and when
 * the frontier moves. The frontier is the index of the current stage counted from 0, while the
 * numbers on screen count from 1, so frontier 16 shows stage 17 as current. A test writes the
 * stage files, stores the frontier and then opens the map. Wins come from real play or from a
 * notification posted by hand.
 */
#include "library/ListTest.h"
#include "library/stages/KbStageList.h"
#include "online/RankingScene.h"
#include "services/Notifications.h"
#include "services/ScoreUtility.h"

namespace pixtarn {
namespace {

class StageMap : public ListTest {
protected:
    static void putStages(const char* file, ValueArray entries) {
        putFile(KbFileUtil::getPuzzleGuankaDirectory() + file, dataFileText(std::move(entries)));
    }
    // Together 3600 stages, so the last index is 3599 and the second file starts at index 3000.
    static void putAllStages() {
        putStages("guanka.txt", sampleEntries(3000));
        putStages("guanka2.txt", sampleEntries(600));
    }

    void open(int frontier) {
        ScoreUtility::getInstance()->setGuankaIndex(frontier);
        map = driver.showNode(std::make_shared<KbStageList>());
        driver.advance(0.1s);
    }
    void tapStage(std::string_view number) {
        driver.tapText(number);
        driver.advance(0.1s);
    }

    /// The number of the stage that carries this picture.
    [[nodiscard]] std::vector<int> stagesOn(std::string_view image) const {
        // Pairs pictures with numbers by position: a label belongs to the sprite whose box holds
        // its centre. The result follows the order of the sprites.
        std::vector<int> numbers;
        for (const Sprite* sprite : driver.findAll<Sprite>()) {
            if (!sprite->imagePath().ends_with(image)) continue;
            for (const Label* label : driver.findAll<Label>()) {
                if (sprite->screenBox().contains(label->screenBox().center())) {
                    numbers.push_back(leadingInt(label->text()));
                }
            }
        }
        return numbers;
    }
    [[nodiscard]] std::vector<int> current() const { return stagesOn("cur-back.png"); }
    [[nodiscard]] static int storedFrontier() { return ScoreUtility::getInstance()->getGuankaIndex(); }
    static void announce(const Value& stage) {
        NotificationCenter::postNotification(notification::kGuankaFinished, stage);
    }

    KbStageList* map = nullptr;
};

TEST_F(StageMap, OnlyWinningTheFrontierUnlocksTheNextStage) {
    putStages("guanka.txt", sampleEntries(45));
    open(16);
    EXPECT_THAT(stagesOn("done-back.png"), ElementsAre(16));
    EXPECT_THAT(current(), ElementsAre(17));
    // Stages 16 to 30 are in view: one done, one current and 13 locked.
    EXPECT_EQ(stagesOn("lock-back.png").size(), 13U);

    tapStage("18");
    EXPECT_THAT(driver.takeSounds(), ElementsAre("invalid"));
    EXPECT_FALSE(isPlaying());

    // Stage 16 has index 15, behind the frontier, so winning it again changes nothing. Stage 17
    // has index 16, the frontier itself, and moves it to 17.
    tapStage("16");
    winAndGoBack();
    EXPECT_EQ(storedFrontier(), 16);

    tapStage("17");
    winAndGoBack();
    EXPECT_EQ(storedFrontier(), 17);
    EXPECT_THAT(stagesOn("done-back.png"), ElementsAre(16, 17));
    EXPECT_THAT(current(), ElementsAre(18));
    EXPECT_THAT(driver.complaints(), IsEmpty());
}

TEST_F(StageMap, StrayAnnouncementsAndTheLastWinLeaveTheFrontier) {
    putAllStages();
    open(0);
    // No index, a negative one, one ahead of the frontier and one past the last stage, 3599.
    for (const Value& stage : {Value(), Value("-1"), Value("1"), Value("3600")}) announce(stage);
    EXPECT_EQ(storedFrontier(), 0);

    open(3599);
    // This does win the frontier, but there is no stage after 3600 to unlock.
    announce("3599");
    EXPECT_EQ(storedFrontier(), 3599);
    EXPECT_THAT(current(), ElementsAre(3600));
}

TEST_F(StageMap, AFrontierFromTheStoreOrTheAccountIsClampedAndShown) {
    putAllStages();
    open(-7);
    EXPECT_THAT(current(), ElementsAre(1));
    // 2999 is in range and shows as 3000, while 99999 is cut to the last stage. The login
    // notification has to make the open map read the frontier again.
    for (const auto& [stored, shown] : {std::pair{2999, 3000}, {99999, 3600}}) {
        ScoreUtility::getInstance()->setGuankaIndex(stored);
        NotificationCenter::postNotification(notification::kLoginSucceed);
        EXPECT_THAT(current(), ElementsAre(shown));
    }
    tapStage("3600");
    EXPECT_TRUE(isPlaying());
}

TEST_F(StageMap, StagesAreHandedOutUpToTheFrontierFromBothFiles) {
    putStages("guanka.txt", sampleEntries(430));
    putStages("guanka2.txt", {"dot;1;1;1;1;gA==", kSampleEntry, kSampleEntry});
    // The first file fills indexes 0 to 429 and the second 430 to 432, so the one-column dot sits
    // at 430.
    open(431);
    EXPECT_EQ(map->getGuankaAtIndex(419)->puzzle->cols, 6);
    EXPECT_EQ(map->getGuankaAtIndex(420)->puzzle->cols, 25) << "the built-in record";
    EXPECT_EQ(map->getGuankaAtIndex(430)->puzzle->cols, 1);
    EXPECT_FALSE(map->getGuankaAtIndex(430)->isCurrent);
    EXPECT_TRUE(map->getGuankaAtIndex(431)->isCurrent);
    EXPECT_EQ(map->getGuankaAtIndex(431)->lastIndex, 3599);
    // Index 432 has a record but lies one past the frontier.
    for (const int index : {-1, 432}) EXPECT_FALSE(map->getGuankaAtIndex(index)) << index;
}

TEST_F(StageMap, MissingFilesAndBrokenRecordsLeaveItUsable) {
    open(40);
    EXPECT_THAT(driver.texts(), IsEmpty());
    EXPECT_FALSE(map->getGuankaAtIndex(0));
    driver.tapImage("guanka-list-goback.png");
    EXPECT_FALSE(driver.find<KbStageList>());

    ValueArray entries = sampleEntries(15);
    // Index 4 is stage 5, behind the frontier and so open to taps. Its broken record must neither
    // start a game nor spoil stage 6.
    entries[4] = "no record";
    putStages("guanka.txt", entries);
    open(5);
    tapStage("5");
    EXPECT_FALSE(isPlaying());
    tapStage("6");
    EXPECT_TRUE(isPlaying());
}

TEST_F(StageMap, ADragThatEndsOnAStageDoesNotOpenIt) {
    putStages("guanka.txt", sampleEntries(45));
    open(29);
    const Point start = driver.findText("23")->screenBox().center();
    driver.drag(start, start + Point{0, 300});
    driver.advance(0.1s);
    EXPECT_FALSE(isPlaying());
    // Without this check, a drag that moved nothing would pass as well.
    EXPECT_GT(driver.findText("23")->screenBox().center().y, start.y + 200);
}

TEST_F(StageMap, TheButtonsJumpToARangeAndOpenTheRanking) {
    putAllStages();
    open(0);
    driver.tapImage("guanka-list-switch.png");
    driver.advance(0.4s);
    EXPECT_GT(driver.findText("3241 - 3600")->screenBox().y, driver.findText("1 - 360")->screenBox().y);
    driver.tapText("3241 - 3600");
    // The tenth range starts at 9 * 360 + 1 = 3241, and 15 stages are in view. Locked stages can
    // be looked at too, as the frontier is 0.
    EXPECT_EQ(driver.texts().front(), "3255");
    EXPECT_EQ(driver.texts().back(), "3241");

    driver.tapImage("guanka-list-rank.png");
    EXPECT_TRUE(driver.find<RankingScene>());
}

}  // namespace
}  // namespace pixtarn

/*
 * Sets up a running game in which an empty layer stands for the list, and opens play scenes on top
 * of it. Tests drive it with taps and passing time, then read the board, the toolbar and the
 * stored settings. Finish notifications are collected as text in the order of arrival, and a
 * finished stage also moves the frontier.
 */
#pragma once

#include <gmock/gmock.h>

#include "play/screen/PlayRoutes.h"
#include "play/screen/PlayScene.h"
#include "play/toolbar/TimerLayer.h"
#include "play/toolbar/ToolbarLayer.h"
#include "services/KbUserDefault.h"
#include "services/Notifications.h"
#include "services/ScoreUtility.h"
#include "services/SettingFactory.h"
#include "support/BoardPlay.h"
#include "support/SampleGames.h"

namespace pixtarn {

using Slot = UnfinishedGameFile::Slot;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A player in front of a list, from which the play screen is opened on the rabbit.
class PlayJourney : public testing::Test {
protected:
    static constexpr const char* kToday = "20240229";
    // Cells are given as column, then row. These are filled in the rabbit, those in kBlank are
    // empty, and a tap on a blank one counts as a mistake.
    static constexpr Cell kInPicture[] = {{1, 0}, {3, 0}, {1, 1}, {3, 1}, {0, 2}};
    static constexpr Cell kBlank[] = {{0, 0}, {2, 0}, {4, 0}, {0, 1}, {2, 1}, {4, 1}};

    explicit PlayJourney(DriverOptions options = {}) : game(std::move(options)) {
        game.prepareServices();
        game.showNode(Layer::create());
        // Otherwise the blank cells would be crossed out before a test can get them wrong.
        SettingFactory::instance()->setValueForKey(setting::kAutoFillEnable, 0);
        for (const auto name :
             {notification::kGameFinished, notification::kGuankaFinished, notification::kOldDailyFinished}) {
            subscriptions_.push_back(NotificationCenter::addObserver(name, [this, name](const Value& object) {
                announced.push_back(fmt::format("{} {}", name, object.asString()));
                // Does the list's part: without it the stage after a won one would stay closed.
                if (name == notification::kGuankaFinished) ++stages.frontier;
            }));
        }
    }

    ~PlayJourney() override {
        EXPECT_THAT(game.complaints(), IsEmpty());
        // The routes are global and would otherwise reach into the next test.
        PlayRoutes::current() = {};
    }

    void openPuzzle(int index = 0) { game.show(PlayScene::createScene(index, &collection)); }
    void continuePuzzle() {
        // value() throws if no game of this type was saved, so a game must have been left first.
        game.show(PlayScene::createPlayScene(UnfinishedGameFile::read(collection.type).value(), &collection));
    }
    void openStage(int index) { game.show(PlayScene::createGuankaScene(index, &stages)); }
    void openToday(const char* date = kToday) { game.show(PlayScene::createDailyFightScene(date, sample::daily())); }
    void openPastDay(bool forPoints) {
        game.show(PlayScene::createOldDailyFightScene("20240102", forPoints, sample::daily()));
    }

    // The dialog follows the last cell after a delay, hence the half second. A failed assertion
    // ends only this helper, and the calling test goes on.
    void win() {
        solveShownPuzzle(game);
        game.advance(0.5s);
        ASSERT_TRUE(game.shows("RESULT_DIALOG_WIN"));
    }
    // There are six blank cells, so first + count must not exceed 6. Each mistake also moves the
    // clock by 1.2 seconds.
    void makeMistakes(int count, int first = 0) {
        for (int i = first; i < first + count; ++i) {
            tapCell(game, kBlank[i]);
            game.advance(1.2s);
        }
    }
    // Leaves the hint tool chosen on the normal toolbar, so a test that goes on marking has to
    // pick the block tool again.
    void useHintOn(Cell cell) {
        if (game.showsImage("tb-hint-btn.png")) game.tapImage("tb-hint-btn.png");
        tapCell(game, cell);
    }
    void chooseFromMenu(std::string_view titleKey) {
        game.tapImage("menu-btn.png");
        game.tapKey(titleKey);
    }

    static void setWins(int count) { KbUserDefault::saveInt(count, setting::kGameWinNumberForAll); }
    static void setMistakeLimit(bool on) {
        SettingFactory::instance()->setValueForKey(setting::kMistakeLimitEnable, on ? 1 : 0);
        // A running screen learns of the change only through this notification, as the setting
        // itself is just stored.
        NotificationCenter::postNotification(notification::kChangedMistakeLimit);
    }

    [[nodiscard]] std::string cells() const { return shownBoard(game).getBoard(); }
    [[nodiscard]] ToolbarLayer& toolbar() const { return *game.find<ToolbarLayer>(); }
    [[nodiscard]] int hints() const { return toolbar().getHintState()->getCurrentNumber(); }
    [[nodiscard]] int seconds() const { return game.find<TimerLayer>()->getTimerBySeconds(); }
    [[nodiscard]] bool showsMistakes(int count) const {
        // The same label goes on with the board size, so only its beginning is compared.
        return std::ranges::any_of(game.texts(), [count](const std::string& text) {
            return text.starts_with(fmt::format("Mistakes: {}/3", count));
        });
    }
    [[nodiscard]] static int score() { return ScoreUtility::getInstance()->getScore(); }
    [[nodiscard]] static bool isSaved(Slot slot) { return KbFileUtil::fileExist(UnfinishedGameFile::path(slot)); }
    [[nodiscard]] static bool isBackAtList() { return sceneStack().scenes().size() == 1; }

    // The scenes hold pointers to the collection and stages. Both are declared before the driver
    // and are therefore destroyed after it.
    sample::Collection collection;
    sample::Stages stages;
    Driver game;
    std::vector<std::string> announced;

private:
    // Declared last and so destroyed first, before the members its observers write to.
    std::vector<Subscription> subscriptions_;
};

}  // namespace pixtarn

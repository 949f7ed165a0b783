// A seeded random player. PIXTARN_SEED and PIXTARN_EVENTS in the environment make a run other or longer.

#include <map>
#include <random>
#include <set>
#include <typeindex>

#include "journeys/Journey.h"
#include "library/home/HelloWorld.h"
#include "library/home/MenuListScene.h"
#include "platform/io/HttpClient.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/EditBox.h"
#include "platform/widgets/TableView.h"
#include "services/AdsUtil.h"
#include "support/StubService.h"
#include "ui/Overlay.h"

namespace pixtarn {
namespace {

/// The splash and the 18 screens on the common base.
constexpr std::size_t kScreenCount = 19;
// Going back to the main page costs the player its place, so the check runs once in a hundred
// events instead of after each one.
constexpr int kEventsBetweenChecks = 100;
// Counted in cells, rows times columns; larger boards would take too many taps.
constexpr int kLargestSolvedBoard = 300;

int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? leadingInt(text) : fallback;
}

class RandomPlayer : public Journey {
protected:
    // The folder stays the same, so the new game inherits whatever state the last one left, in a
    // window and language drawn anew. The complaints are read first, as emplace destroys the old
    // game along with its log.
    void relaunch() {
        if (game) {
            ASSERT_THAT(game->complaints(), IsEmpty());
        }
        game.emplace(DriverOptions{.window = oneOf<Size>({{576, 1280}, {720, 1280}, {960, 1280}}),
                                   .locale = oneOf<const char*>({"en", "de", "ru", "ja", "zh_TW", "fi"}),
                                   .dataFolder = data.path(),
                                   .serviceUrl = service.url()});
        // Noted before the splash is passed, or the splash would be missing from the screens seen.
        noteScreen();
        game->passSplash();
    }

    void playOneEvent() {
        struct Deed {
            int weight;
            std::function<void()> run;
        };
        // The numbers are relative weights with a sum of 842, so tapping something makes up 400 of
        // 842 draws and a relaunch one. Finger down, move and up are separate deeds, so other
        // things may happen while a finger rests on the screen.
        const Deed deeds[] = {
            {400, [this] { tapSomething(); }},
            {40, [this] { game->tap(anywhere()); }},
            {40, [this] { game->drag(anywhere(), anywhere(), 3); }},
            {15, [this] { game->fling(anywhere(), anywhere(), 2); }},
            {25, [this] { game->touchDown(chance(2) ? anywhere() : target()); }},
            {15, [this] { game->touchMove(anywhere()); }},
            {10, [this] { game->touchUp(anywhere()); }},
            {30, [this] { game->wheel(anywhere(), static_cast<float>(below(21) - 10)); }},
            {45, [this] { game->pressBack(); }},
            {25, [this] { actTwiceInOneFrame(); }},
            {60, [this] { game->advance(Seconds(static_cast<float>(below(100)) / 60)); }},
            {70, [this] { game->load(); }},
            {25, [this] { solveSmallBoard(); }},
            {10, [this] { turnAway(); }},
            {4, [this] { HttpClient::setServiceOverride(chance(3) ? StubService::kRefusingUrl : service.url()); }},
            {2, [this] { changeAdvertisements(); }},
            {25, [this] { (void)game->drawList(); }},
            {1, [this] { relaunch(); }},
        };
        // While a text field has the focus, three events in four go into typing; the fourth may do
        // something else, such as leaving the page in mid-edit.
        if (game->runtime().input().textFocus() && !chance(4)) return typeSomething();

        std::vector<int> weights;
        for (const Deed& deed : deeds) weights.push_back(deed.weight);
        deeds[std::discrete_distribution<>(weights.begin(), weights.end())(random)].run();
        noteScreen();
    }

    /// From anywhere, the back key must lead to the main page, and that must still open its menu.
    void expectTheGameAnswers() {
        // The limit turns a screen that ignores the back key into a failure instead of an endless
        // loop.
        for (int presses = 0; presses < 60 && !isOn<HelloWorld>(); ++presses) {
            game->advance(100ms);
            game->pressBack();
        }
        ASSERT_TRUE(isOn<HelloWorld>()) << "stuck on " << screen().name();
        game->advance(1s);
        // A question such as the rating one may lie over the main page by now and would catch the
        // tap on the menu; this press closes it. Without one, the page merely asks the host to
        // leave.
        game->pressBack();
        if (game->shows("MAIN_PAGE_FIRST_TIME_TEXT")) game->tapKey("BTN_CANCEL");
        game->tapKey("MAIN_PAGE_BOTTOM_BTN_MENU");
        ASSERT_TRUE(isOn<MenuListScene>());
        game->pressBack();
        (void)game->takeSounds();
        (void)game->takeHostCalls();
    }

    std::mt19937 random{static_cast<unsigned>(numberFromEnvironment("PIXTARN_SEED", 1))};
    std::set<std::type_index> screensSeen;

private:
    // Gives 0 to count minus 1, so the count must not be 0. chance(4) builds on it and is true
    // about once in four.
    int below(std::size_t count) { return static_cast<int>(random() % count); }
    bool chance(std::size_t oneIn) { return below(oneIn) == 0; }
    template <typename T>
    T oneOf(const std::vector<T>& choices) {
        return choices[below(choices.size())];
    }
    // Points are in the game's own units: x is a share of the visible width from 0 to 0.999, y a
    // whole number up to 2559.
    Point anywhere() {
        return {visibleSize().width * static_cast<float>(below(1000)) / 1000, static_cast<float>(below(2560))};
    }

    // The first child of the running scene stands for the screen. typeid on a reference gives the
    // type of the actual object, not Node.
    static std::type_index screen() {
        const Node& layer = *sceneStack().runningScene()->children().front();
        return typeid(layer);
    }
    void noteScreen() {
        screensSeen.insert(screen());
        // exchange stores the current screen and returns the one before, so the rest runs only on
        // a change of screen.
        if (screen() == std::exchange(lastScreen_, screen())) return;
        // Most pages have nothing to tap before their answers are in, and some keep an entry at their very end.
        if (chance(2)) game->load();
        if (chance(3)) game->wheel(visibleSize().center(), -100);
    }

    /// Something that looks tappable and lies in front of any mask; of a few such, the one that was tried least.
    Point target() {
        std::vector<Point> points;
        for (const Node* node : game->shownNodes()) {
            // Whatever was collected before a modal node lies behind it and cannot be tapped, so
            // it is dropped. This relies on the nodes coming from back to front.
            if (node->zOrder() >= ModalLayerZOrder) points.clear();
            if (dynamic_cast<const Button*>(node) || dynamic_cast<const TableViewCell*>(node) ||
                dynamic_cast<const EditBox*>(node)) {
                points.push_back(node->screenBox().center());
            }
        }
        if (points.empty()) return anywhere();

        // Tries are counted per screen and square of 100 units: a point at (1234, 567) counts for
        // square (12, 5). A new square starts at 0, and references into a map stay valid when
        // others are added, so two may be compared in one expression.
        const auto tries = [this](Point point) -> int& { return tries_[{screen(), point.x / 100, point.y / 100}]; };
        Point best = oneOf(points);
        // Up to 15 further draws look for a less tried point. With 0 draws the first one stands,
        // so well-worn buttons still get a turn.
        for (int draws = below(16); draws > 0; --draws) {
            if (const Point other = oneOf(points); tries(other) < tries(best)) best = other;
        }
        ++tries(best);
        return best;
    }

    void tapSomething() {
        const auto* board = game->find<BoardLayer>();
        // On a board with a puzzle, about one tap in three goes to a random cell instead of a
        // button.
        if (!board || !board->puzzle() || !chance(3)) return game->tap(target());
        game->tap(cellPoint(*board, {below(board->puzzle()->cols), below(board->puzzle()->rows)}));
    }

    /// As when events have queued up behind a slow frame; it does not wait for transitions either.
    void actTwiceInOneFrame() {
        InputRouter& input = game->runtime().input();
        // Both targets are chosen before the first touch, so the second may hit a place whose
        // button has just gone. No frame runs until both touches are through.
        for (const Point point : {target(), target()}) {
            if (chance(4)) input.keyReleased(KeyCode::Back);
            input.touchBegan(point);
            input.touchEnded(point);
        }
        game->frame();
    }

    void typeSomething() {
        // Half of the events are keys, and Return gets at least half of those, as it ends the
        // editing. The texts include numbers too large for an int, quotes and bytes that are not
        // valid UTF-8.
        if (chance(2)) return game->pressKey(chance(2) ? EditKey::Return : static_cast<EditKey>(below(6)));
        game->type(oneOf<std::string>(
            {"1", "3-7", "2,40", "99999999999", "heron", "\"\\&%d", "日本語", "\xFF\n ", std::to_string(below(4000))}));
    }

    void solveSmallBoard() {
        const auto* board = game->find<BoardLayer>();
        if (!board || !board->puzzle() || board->puzzle()->rows * board->puzzle()->cols > kLargestSolvedBoard) return;
        // The switch button changes the toolbar, so it is tapped at most twice until the one with
        // the zoom button shows.
        for (int tries = 0; tries < 2 && !game->showsImage("tb-zoom-out.png"); ++tries) {
            if (game->showsImage("tb-switch-btn.png")) game->tapImage("tb-switch-btn.png");
        }
        // A tap may have led away from the board. Only the addresses are compared, as the old
        // board may no longer exist.
        if (board != game->find<BoardLayer>()) return;
        if (game->showsImage("tb-block.png")) game->tapImage("tb-block.png");
        if (board != game->find<BoardLayer>()) return;

        // The taps may miss, win early or open something, so nothing is taken for granted between two of them.
        std::vector<Point> points;
        // The cells are turned into points before the first tap, since the board may be gone after
        // it and must not be read again.
        for (const Cell cell : missingFills(*board)) points.push_back(cellPoint(*board, cell));
        for (const Point point : points) game->tap(point);
        game->frame();
    }

    void turnAway() {
        game->application().enterBackground();
        game->advance(5s);
        game->application().enterForeground();
    }

    void changeAdvertisements() {
        game->setHostResult(host_method::kIsFullAdsReady, below(2));
        game->setHostResult(host_method::kShowRewardAds, below(2));
        game->setHostResult(host_method::kGetAdvPixelHeight, below(150));
        nativeRewardAdsReady();
    }

    std::map<std::tuple<std::type_index, int, int>, int> tries_;
    // No layer has the type void, so the first screen noted counts as a change.
    std::type_index lastScreen_ = typeid(void);
    LocalService service;
};

TEST_F(RandomPlayer, ReachesEveryScreenAndNothingBreaks) {
    const int wanted = numberFromEnvironment("PIXTARN_EVENTS", 5000);
    relaunch();
    // Answers from other threads make no two runs quite alike, so it plays on until it has been everywhere.
    int events = 0;
    // Plays the wanted number of events, and up to 60,000 more while screens are missing: with the
    // default of 5000, at most 65,000.
    for (; events < wanted || (screensSeen.size() < kScreenCount && events < wanted + 60'000); ++events) {
        // A failed ASSERT only returns from the function it stands in; this wrapper ends the whole
        // run and names the event.
        ASSERT_NO_FATAL_FAILURE(playOneEvent()) << "at event " << events;
        if (events % kEventsBetweenChecks == kEventsBetweenChecks - 1) {
            ASSERT_NO_FATAL_FAILURE(expectTheGameAnswers()) << "at event " << events;
        }
    }
    std::string seen;
    // The type names go into the failure message, so a missing screen can be found by comparing
    // them.
    for (const std::type_index screen : screensSeen) seen += std::string(screen.name()) + " ";
    EXPECT_EQ(screensSeen.size(), kScreenCount) << seen;
    std::printf("Played %d events.\n", events);
}

}  // namespace
}  // namespace pixtarn

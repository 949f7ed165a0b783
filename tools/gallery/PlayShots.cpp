/*
 * Stages the whole play screen in its layouts and its moments, such as a mistake, a check, a pause
 * and a win. shotOf turns a Setup and optional moves into a shot: open writes the settings and
 * shows the screen, the moves act on it, and a last pause lets animations end. winStage goes its
 * own way, since a stage comes from a different source than a collection.
 */
#include "Shots.h"
#include "play/screen/PlayScene.h"
#include "play/toolbar/TimerLayer.h"
#include "services/KbUserDefault.h"
#include "services/SettingFactory.h"
#include "support/BoardPlay.h"
#include "support/SampleGames.h"

namespace pixtarn {
namespace {

// The defaults describe a 10 by 10 black puzzle for touch, and a shot names only what differs.
// Designated initializers must follow the order of these fields, so reordering them breaks the
// table below.
struct Setup {
    int rows = 10;
    int cols = 10;
    PuzzleType type = PuzzleTypeBlack;
    ToolbarType toolbar = ToolbarTypeNormal;
    bool mistakeLimit = true;
    bool fullScreen = false;
    bool daily = false;
};

using Moves = void (*)(Driver&);

void open(Driver& driver, const Setup& setup) {
    KbUserDefault::saveInt(5, setting::kGameWinNumberForAll);
    KbUserDefault::saveInt(setup.toolbar, setting::kPuzzleToolbarDefault);
    SettingFactory::instance()->setValueForKey(setting::kMistakeLimitEnable, setup.mistakeLimit);
    SettingFactory::instance()->setValueForKey(setting::kFullScreenToolbarState, setup.fullScreen);

    // The screen outlives this function, and its source must outlive the screen.
    static sample::Collection collection;
    // Assigns into the same object, so the address given to the scene stays valid from shot to
    // shot. The puzzle of the previous shot is replaced, so a screen from an earlier call must no
    // longer be in use.
    collection = sample::Collection(sample::target(setup.rows, setup.cols, setup.type), setup.type);
    // Claims 200 puzzles so that index 127, which is opened below, lies within the collection.
    collection.size = 200;
    driver.show(setup.daily ? PlayScene::createDailyFightScene("20240229", collection.getPuzzleAtIndex(0))
                            : PlayScene::createScene(127, &collection));
}

// Moves is a plain function pointer, so a lambda passed here cannot capture anything. Null leaves
// the screen as it opened.
Shot shotOf(std::string name, Setup setup, Moves moves = nullptr) {
    return {std::move(name), [setup, moves](Driver& driver) {
                open(driver, setup);
                if (moves) moves(driver);
                driver.advance(1.5s);
            }};
}

void solveHalf(Driver& driver) {
    solveShownPuzzle(driver, 25);
}

void solve(Driver& driver) {
    solveShownPuzzle(driver);
}

void fillCorners(Driver& driver) {
    // Index 9 is the far edge only on a board of ten cells a side, so use this with the default
    // size.
    for (const Cell corner : {Cell{0, 0}, Cell{9, 0}, Cell{0, 9}}) {
        tapCell(driver, corner);
        driver.advance(1.2s);
    }
}

void askForCheck(Driver& driver) {
    fillCorners(driver);
    driver.tapImage("tb-check-btn.png");
}

void showWrongCells(Driver& driver) {
    // Continues from the dialog that the check button has opened.
    askForCheck(driver);
    driver.tapKey("CHECK_BOARD_SHOW_ERROR");
}

void winStage(Driver& driver) {
    // Static for the same reason as the collection in open: the screen keeps using it after this
    // function returns. The settings of a Setup are not written on this path.
    static sample::Stages stages;
    driver.show(PlayScene::createGuankaScene(stages.frontier, &stages));
    solve(driver);
    driver.advance(1s);
}

const ShotArea kShots(
    "play",
    {
        shotOf("touch", {}, solveHalf),
        shotOf("touch-small", {.rows = 5, .cols = 5}),
        shotOf("touch-color", {.rows = 15, .cols = 15, .type = PuzzleTypeColor, .mistakeLimit = false}, solveHalf),
        shotOf("touch-full-screen", {.rows = 30, .cols = 20, .fullScreen = true}),
        shotOf("pad", {.rows = 50, .cols = 50, .toolbar = ToolbarTypeMouse}),
        shotOf("pad-color", {.rows = 30, .cols = 20, .type = PuzzleTypeColor, .toolbar = ToolbarTypeMouse}),
        shotOf("keys", {.rows = 20, .cols = 20, .toolbar = ToolbarTypeKeyboard, .mistakeLimit = false}),
        shotOf("keys-color", {.rows = 20, .cols = 20, .type = PuzzleTypeColor, .toolbar = ToolbarTypeKeyboard}),
        shotOf("daily", {.rows = 15, .cols = 15, .daily = true}),
        shotOf("daily-paused", {.mistakeLimit = false, .daily = true},
               [](Driver& driver) { driver.tap(*driver.find<TimerLayer>()); }),
        shotOf("menu", {}, [](Driver& driver) { driver.tapImage("menu-btn.png"); }),
        shotOf("zoom-help", {.rows = 15, .cols = 15}, [](Driver& driver) { driver.tapImage("tb-zoom-in.png"); }),
        shotOf("mistake-limit", {}, fillCorners),
        shotOf("check", {.mistakeLimit = false}, askForCheck),
        shotOf("check-wrong-cells", {.mistakeLimit = false}, showWrongCells),
        shotOf("result", {.rows = 15, .cols = 15, .type = PuzzleTypeColor}, solve),
        shotOf("result-daily", {.daily = true}, solve),
        {"result-stage", winStage},
    });

}  // namespace
}  // namespace pixtarn

/*
 * Stages pictures of the board on its own, outside the play screen. showBoard stores the win
 * count, builds a patterned puzzle and shows it in a rig; the other functions act on the rig it
 * returns. boardShots lists the special cases and then crosses three sides with two color counts,
 * and kShots registers them all.
 */
#include "Shots.h"
#include "play/toolbar/TimerLayer.h"
#include "services/KbUserDefault.h"
#include "support/BoardRig.h"

namespace pixtarn {
namespace {

/// A half-solved board without the mistake limit, for a player whose hints are counted.
BoardRig& showBoard(Driver& driver, int side, int colors, ToolbarType layout = ToolbarTypeNormal) {
    KbUserDefault::saveInt(3, setting::kGameWinNumberForAll);
    const auto puzzle = patternPuzzle(side, side, colors);
    return *driver.showNode(std::make_shared<BoardRig>(puzzle, false, layout, halfSolved(*puzzle)));
}

void showErrors(Driver& driver, int colors) {
    const BoardLayer& board = *showBoard(driver, 15, colors).board;
    // Index 14 is the last cell of a 15-cell side, so the stroke runs the whole length of the
    // board.
    driver.drag(cellPoint(board, {0, 12}), cellPoint(board, {14, 12}), 14);
    driver.tapImage("tb-check-btn.png");
}

void showTimer(Driver& driver) {
    BoardRig& rig = showBoard(driver, 10, 0, ToolbarTypeMouse);
    rig.toolbar->getHintState()->setNumber(0);
    TimerLayer* timer = rig.addChild(TimerLayer::create(140, 1, {}), BoardRig::kTimer.origin());
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the time has an hours part.
    timer->setTimerStartSeconds(3725);
    timer->startTimer();
    driver.advance(500ms);
}

std::vector<Shot> boardShots() {
    std::vector<Shot> shots{
        {"keys-black", [](Driver& driver) { showBoard(driver, 30, 0, ToolbarTypeKeyboard); }},
        {"keys-color", [](Driver& driver) { showBoard(driver, 20, 9, ToolbarTypeKeyboard); }},
        {"errors-black", [](Driver& driver) { showErrors(driver, 0); }},
        {"errors-color", [](Driver& driver) { showErrors(driver, 4); }},
        {"pad-and-timer", showTimer},
    };
    for (const int side : {5, 15, 50}) {
        for (const int colors : {0, 4}) {
            const std::string name = (colors == 0 ? "black-" : "color-") + std::to_string(side);
            // Captures by value, because the loop variables are gone when the stage runs.
            shots.push_back({name, [=](Driver& driver) { showBoard(driver, side, colors); }});
            shots.push_back(
                {name + "-zoomed", [=](Driver& driver) {
                     // Side 5 gives cell 2, the exact middle; side 50 gives 25, just past it.
                     zoomInAt(driver, cellPoint(*showBoard(driver, side, colors).board, {side / 2, side / 2}));
                 }});
        }
    }
    return shots;
}

const ShotArea kShots("board", boardShots());

}  // namespace
}  // namespace pixtarn

/*
 * Runs a TimerLayer under the simulated Driver, stepping time with advance(), and checks its text,
 * button image and count of whole seconds. The fixture counts calls of the callback given to
 * create(), which tells a pause from a resume.
 */
#include <gtest/gtest.h>

#include "play/toolbar/TimerLayer.h"
#include "support/Driver.h"

namespace pixtarn {
namespace {

class Timer : public testing::Test {
protected:
    Driver game;
    int pauses = 0;
    TimerLayer* timer = game.showNode(TimerLayer::create(140, 1, [this] { ++pauses; }));
};

TEST_F(Timer, GoesOnFromASavedTimeAndShowsHoursWhenThereAreAny) {
    timer->setTimerStartSeconds(3599);
    EXPECT_TRUE(game.showsText("00:00"));
    timer->startTimer();
    game.advance(900ms);
    EXPECT_TRUE(game.showsText("59:59"));
    game.advance(400ms);
    EXPECT_TRUE(game.showsText("01:00:00"));
    EXPECT_EQ(timer->getTimerBySeconds(), 3600);

    timer->resetTimer();
    game.advance(2s);
    EXPECT_TRUE(game.showsText("00:00"));
    timer->setTimerStartSeconds(3600);
    timer->startTimer();
    game.advance(300ms);
    EXPECT_TRUE(game.showsText("01:00:00")) << "although that is what it showed before the reset";
}

TEST_F(Timer, ATapPausesOrResumesUnlessItIsDisabled) {
    timer->startTimer();
    game.advance(2500ms);
    game.tap(*timer);
    game.advance(5s);
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(game.showsImage("play-btn.png"));

    game.tap(*timer);
    game.advance(1s);
    EXPECT_TRUE(game.showsImage("pause-btn.png"));

    timer->enableTimer(false);
    game.tap(*timer);
    game.advance(5s);
    // The 2.5 s before the pause and the 1 s after it make 3.5 s, read as 3; the paused and the
    // disabled stretches add nothing.
    EXPECT_EQ(timer->getTimerBySeconds(), 3);
    EXPECT_EQ(pauses, 1);
}

}  // namespace
}  // namespace pixtarn

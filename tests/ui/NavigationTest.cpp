/*
 * Walks through the scene stack by button, back key and code, and checks its depth, the clicks and
 * the time a transition takes. Every test starts at depth 2, with `below` under `screen`. The rule
 * behind most of them is that a screen may start one change and must be entered again before it
 * can start the next.
 */
#include "ui/ConfirmLayer.h"
#include "ui/DialogBase.h"
#include "ui/InforNotifyLayer.h"
#include "ui/InforNotifyLayer1.h"
#include "ui/UiTest.h"

namespace pixtarn {
namespace {

using Navigation = UiTest;

Ref<Scene> anotherScene() {
    return Scene::create(std::make_shared<TestScreen>());
}

TEST_F(Navigation, BackButtonAndBackKeyLeaveWithAClick) {
    showScreen()->addHeader("Title");
    driver.tapImage("goback-btn.png");
    EXPECT_EQ(depth(), 2);
    driver.pressBack();
    EXPECT_EQ(depth(), 1);
    // Entered once when it was first shown and once more on the way back.
    EXPECT_EQ(below->entries, 2);
    EXPECT_THAT(driver.takeSounds(), ElementsAre("btn", "btn"));

    // At depth 1 nothing lies below, so leaving ends the app.
    driver.pressBack();
    EXPECT_TRUE(sceneStack().hasEnded());
}

TEST_F(Navigation, TheSwitchTypeChoosesTheWayBack) {
    struct Case {
        SceneSwitchType type;
        double seconds;
    };
    for (const Case way : {Case{SceneSwitchTypeFade, 0.7},
                           {SceneSwitchTypeSlide, 0.4},
                           {SceneSwitchTypeTop, 0.4},
                           {SceneSwitchTypeNone, 0}}) {
        // The type belongs to the screen being left and sets how long its way back takes.
        showScreen(way.type);
        const double start = driver.runtime().time();
        driver.pressBack();
        EXPECT_NEAR(driver.runtime().time() - start, way.seconds, 0.06) << way.type;
        EXPECT_EQ(depth(), 2);
    }
}

TEST_F(Navigation, OnlyTheFirstPushOrLeaveCountsUntilTheScreenIsEnteredAgain) {
    addTapArea(*screen, [&] {
        // One tap asks for three changes. Depth 3, not 4, shows that the second push was ignored,
        // and `departures` at 0 that `goback` was too.
        screen->push(anotherScene);
        screen->push(anotherScene);
        screen->goback();
    });
    for (int visit = 0; visit < 2; ++visit) {
        driver.tap(kMiddle);
        EXPECT_EQ(depth(), 3);
        // Coming back enters `screen` again and frees it for one more change, which the second
        // visit proves.
        driver.pressBack();
    }
    EXPECT_EQ(screen->departures, 0);

    screen->goback();
    screen->goback();
    EXPECT_EQ(screen->departures, 1);
    EXPECT_EQ(depth(), 1);
}

TEST_F(Navigation, AScreenThatCouldNotBeBuiltLeavesThePageAlive) {
    // A builder that returns null makes `push` fail without using up the screen's one change, so
    // the back key still works.
    addTapArea(*screen, [&] { EXPECT_FALSE(screen->push([] { return nullptr; })); });
    driver.tap(kMiddle);
    EXPECT_EQ(depth(), 2);
    driver.pressBack();
    EXPECT_EQ(depth(), 1);
}

TEST_F(Navigation, SeveralScreensLeaveAtOnceButNeverAll) {
    for (const SceneSwitchType type : {SceneSwitchTypeFade, SceneSwitchTypeNone}) {
        showScreen();
        TestScreen* top = showScreen(type);
        // The stack is 4 deep here, so going back 4 levels would empty it and is refused. The
        // refusal doesn't block the next try, and 2 levels lead to `screen`.
        EXPECT_FALSE(top->navigate([&] { top->gobackByLevel(4); }));
        EXPECT_TRUE(top->navigate([&] { top->gobackByLevel(2); }));
        driver.settle();
        EXPECT_EQ(driver.find<TestScreen>(), screen);
        EXPECT_THAT(driver.takeSounds(), ElementsAre("btn", "btn"));
    }
}

TEST_F(Navigation, BackKeyClosesOneTaggedLayerAtATimeAndPassesTheOthersBy) {
    screen->addChild(ConfirmLayer::create("Title", "Message", "OK", nullptr));
    screen->addChild(InforNotifyLayer1::create("Notice"));
    screen->addChild(DialogBase::createBase());
    InforNotifyLayer::showText("Toast");

    driver.pressBack();
    // Exactly one of the two is gone; which one goes first is left open.
    EXPECT_NE(driver.showsText("Title"), driver.showsText("Notice"));
    driver.pressBack();
    // The plain dialog base and the toast don't hold up the back key: the third press leaves the
    // screen.
    EXPECT_EQ(depth(), 2);
    EXPECT_THAT(driver.takeSounds(), IsEmpty());
    driver.pressBack();
    EXPECT_EQ(depth(), 1);
}

}  // namespace
}  // namespace pixtarn

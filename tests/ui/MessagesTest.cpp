/*
 * Checks toasts, notices, the spinner and the status panels, mostly by moving the driver's clock
 * and looking at what is still on the screen. A toast shown through the static call removes
 * itself, while one that a screen owns merely goes blank and can be used again.
 */
#include "ui/InforNotifyLayer.h"
#include "ui/InforNotifyLayer1.h"
#include "ui/StatusPanels.h"
#include "ui/UiTest.h"
#include "ui/UxActivityIndicator.h"

namespace pixtarn {
namespace {

using Messages = UiTest;

std::string longText(int sentences) {
    std::string text;
    for (int i = 0; i < sentences; ++i) text += "Every row and every column has its clues. ";
    return text;
}

TEST_F(Messages, AToastLetsTouchesThroughAndIsGoneAfterTwoSeconds) {
    addTapArea(*screen, note("page"));
    InforNotifyLayer::showText("Saved");
    driver.advance(1.5s);
    // The toast is still up, but the tap falls through to the page under it.
    driver.tapText("Saved");
    EXPECT_THAT(events, ElementsAre("page"));
    // 1.5 + 0.55 passes the two seconds; the one child left in the scene is the screen itself.
    driver.advance(0.55s);
    EXPECT_EQ(sceneStack().runningScene()->children().size(), 1u);
}

TEST_F(Messages, AScreensToastStartsAfreshWithEveryText) {
    InforNotifyLayer* toast = screen->addChild(InforNotifyLayer::create());
    const Point spot{600, 500};
    toast->showText(longText(2), spot);
    driver.advance(1.5s);
    // A long text wraps at 720, and the background adds 30. A short one, as below, keeps its
    // natural width plus the same 30.
    EXPECT_EQ(boxOf("infor-notify-back.png").width, 720 + 30);

    toast->showText("Short", spot);
    // 3 seconds after the first text but 1.5 after the second: full opacity shows that the time
    // began anew.
    driver.advance(1.5s);
    EXPECT_THAT(driver.texts(), ElementsAre("Short"));
    EXPECT_EQ(toast->opacity(), 255);
    EXPECT_NEAR(boxOf("infor-notify-back.png").width, naturalTextSize("Short", 70).width + 30, 0.01);
    EXPECT_NEAR(boxOfText("Short").center().x, spot.x, 0.01);

    driver.advance(0.6s);
    EXPECT_THAT(driver.texts(), IsEmpty());
    // The layer stays with its screen after fading, ready for the next text.
    EXPECT_EQ(toast->parent(), screen);
}

TEST_F(Messages, ALongNoticeScrollsOnADragAndClosesOnATap) {
    // Either tap closes the notice, on the text or far outside it.
    for (const Point tap : {kMiddle, kCorner}) {
        screen->addChild(InforNotifyLayer1::create(longText(9)));
        const float before = boxOfText(longText(9)).y;
        driver.drag(kMiddle, kMiddle + Point{0, 200});
        // This also shows that the drag didn't close the notice, as `boxOfText` would throw.
        EXPECT_GT(boxOfText(longText(9)).y, before + 100);
        driver.tap(tap);
        EXPECT_EQ(driver.find<InforNotifyLayer1>(), nullptr);
    }
}

TEST_F(Messages, TheSpinnerShowsOnlyWhileItRunsUnlessToldOtherwise) {
    UxActivityIndicator* indicator = screen->addChild(UxActivityIndicator::create(), Point{300, 400});
    // The sprite isn't there before the first start.
    EXPECT_EQ(driver.find<Sprite>(), nullptr);
    indicator->startAnimating();
    driver.advance(3s);
    Sprite* spinner = driver.find<Sprite>();
    ASSERT_NE(spinner, nullptr);
    // Still turning after 3 seconds, so the animation doesn't run out by itself.
    EXPECT_TRUE(spinner->hasActions());
    EXPECT_EQ(spinner->screenBox().center(), (Point{300, 400}));
    indicator->stopAnimating();
    // Stopping hides the sprite but keeps it, so the pointer can be used further on.
    EXPECT_FALSE(spinner->isShown());

    indicator->setHidesWhenStopped(false);
    indicator->startAnimating();
    indicator->stopAnimating();
    EXPECT_TRUE(spinner->isShown());
    EXPECT_FALSE(spinner->hasActions());
}

TEST_F(Messages, StatusPanelsArePlacedByTheirCentre) {
    screen->addChild(WaitLayer::createLayer("Wait"), kMiddle);
    EXPECT_NEAR(driver.find<Sprite>()->screenBox().center().y, kMiddle.y, 0.01);
    EXPECT_NEAR(boxOfText("Wait").top(), kMiddle.y - 100, 0.01);

    // `setText` wraps the new text at 720 and centres it again, although it is taller than the old
    // one.
    screen->addChild(ErrorLayer::createLayer("Failed"), kMiddle)->setText(longText(2));
    EXPECT_EQ(boxOfText(longText(2)).width, 720);
    EXPECT_NEAR(boxOfText(longText(2)).center().y, kMiddle.y, 0.01);
}

}  // namespace
}  // namespace pixtarn

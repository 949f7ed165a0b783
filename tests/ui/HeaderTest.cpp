/*
 * Checks the page header and the play page's bar: which buttons exist, where they take taps and
 * what they hand to callbacks or delegates. Taps go to fixed points as well as to images, because
 * a button that is absent or switched off must also leave its place dead.
 */
#include "ui/HeaderLayer.h"
#include "ui/MainPageHeadLayer.h"
#include "ui/UiTest.h"

namespace pixtarn {
namespace {

using Header = UiTest;

TEST_F(Header, TheRightButtonWorksOnlyWhileItIsEnabled) {
    HeaderLayer* header = screen->addHeader("Title");
    const Point corner{1400, 2500};
    driver.tap(corner);
    // An empty callback shows the image but leaves the button without effect or sound.
    header->enableRightButtonWith("win.png", {});
    driver.tap(corner);
    EXPECT_THAT(driver.takeSounds(), IsEmpty());

    // Enabling again replaces the image and callback of the earlier call.
    header->enableRightButtonWith("menu-btn.png", note("menu"));
    EXPECT_FALSE(driver.showsImage("win.png"));
    EXPECT_EQ(header->menuAnchor(), (Point{boxOf("menu-btn.png").center().x, 2360}));
    driver.tap(corner);
    header->disableRightButton();
    driver.tap(corner);
    EXPECT_FALSE(driver.showsImage("menu-btn.png"));
    // Of the four taps, just the one made while a real callback was set counts.
    EXPECT_THAT(events, ElementsAre("menu"));
    EXPECT_THAT(driver.takeSounds(), ElementsAre("btn"));
}

TEST_F(Header, TheRightButtonWidensToItsText) {
    HeaderLayer* header = screen->addHeader("Title");
    header->enableRightTextButtonWith("Create account", note("text"));
    // Kept in a variable because `boxOfText` throws once the text is gone, and the second tap
    // needs the same spot.
    const Rect text = boxOfText("Create account");
    EXPECT_NEAR(text.right(), 1400, 0.01);
    // The lower left corner of the text, its farthest point from the right edge, must still belong
    // to the button.
    driver.tap(text.origin());
    header->disableRightTextButton();
    driver.tap(text.origin());
    EXPECT_THAT(events, ElementsAre("text"));
    EXPECT_THAT(driver.texts(), ElementsAre("Title"));
}

// Acts as the bar's delegate. The menu call goes to `menuAnchor` and not to `events`, since its
// point is what matters.
class PlayBar : public NarrowUiTest, public MainPageHeadLayerDelegate {
protected:
    void mainHeaderDelegateGoback() override { events.emplace_back("back"); }
    void mainHeaderDelegatePlayerRank() override { events.emplace_back("rank"); }
    void mainHeaderDelegateCheckError() override { events.emplace_back("check"); }
    void mainHeaderDelegateMenu(Point anchor) override { menuAnchor = anchor; }

    Point menuAnchor;
};

TEST_F(PlayBar, ItShrinksWithItsTapAreasOnANarrowScreen) {
    auto* bar = screen->addChild(MainPageHeadLayer::createHead(MainPageHeaderTypeGoback, this), Point{0, 2425});
    bar->setLeftButtonLabel("128");
    EXPECT_TRUE(driver.showsText("128"));
    EXPECT_EQ(bar->contentSize(), (Size{1080, 135}));
    // 948 + 132 = 1080, so the area ends flush with the screen's edge.
    EXPECT_EQ(bar->getMenuBtnRect(), (Rect{948, 0, 132, 135}));

    // The bar stands at x = 0, so its own coordinates serve as screen coordinates here. 2 points
    // beyond the edge reach no other button either.
    const float edge = bar->getGobackBtnRect().right();
    driver.tap({edge + 2, 2500});
    driver.tap({edge - 2, 2500});
    EXPECT_THAT(events, ElementsAre("back"));
    EXPECT_THAT(driver.takeSounds(), IsEmpty());

    driver.tapImage("menu-btn.png");
    EXPECT_EQ(menuAnchor, boxOf("menu-btn.png").center() - (Point{30, 0}));
    EXPECT_THAT(driver.takeSounds(), ElementsAre("btn"));
}

TEST_F(PlayBar, AnotherTypeHasOnlyTheMenuButton) {
    // Any type but the go-back one will do; the null delegate makes the menu tap silent, where the
    // bar above clicks.
    auto* bar = screen->addChild(MainPageHeadLayer::createHead(static_cast<MainPageHeaderType>(1), nullptr));
    bar->setLeftButtonLabel("128");
    EXPECT_TRUE(bar->getGobackBtnRect().empty());
    EXPECT_FALSE(driver.showsImage("goback-btn.png"));
    driver.tapImage("menu-btn.png");
    EXPECT_THAT(driver.takeSounds(), IsEmpty());
}

}  // namespace
}  // namespace pixtarn

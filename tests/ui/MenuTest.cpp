/*
 * Opens the three kinds of menu and checks the order in which a row's callback, the closing and
 * the delegate's notice follow a tap. `open` waits until the menu has appeared, since taps and
 * measurements need it in place. Popup and drop-down menus finish at once, while the sheet reports
 * after it has slid away.
 */
#include "ui/MenuLayer.h"
#include "ui/UiTest.h"

namespace pixtarn {
namespace {

class Menu : public UiTest, public MenuLayerDelegate {
protected:
    // Offers two rows that call back with their parameter and one, "Idle", without a callback.
    void open(MenuType type) {
        events.clear();
        const auto chosen = [this](const std::string& parameter) { events.push_back("chose " + parameter); };
        screen
            ->addChild(MenuLayer::create({{"First", chosen, "1"}, {"Second", chosen, "2"}, {"Idle"}}, this, type,
                                         {1300, 2300}))
            ->show();
        driver.advance(0.35s);
    }
    [[nodiscard]] bool isOpen() const { return driver.find<MenuLayer>() != nullptr; }

    // Tells a notice that names the chosen row ("hid First") from one with a null item ("hid").
    void didMenuHideFinished(const KbMenuItem* item) override { events.push_back(item ? "hid " + item->title : "hid"); }
};

TEST_F(Menu, ARowCallsBackWithItsParameterAndClosesTheMenu) {
    for (const MenuType type : {MenuTypePopup, MenuTypeUp2Down}) {
        open(type);
        EXPECT_THAT(driver.texts(), ElementsAre("First", "Second", "Idle"));
        driver.tapText("Second");
        EXPECT_THAT(events, ElementsAre("chose 2", "hid"));
        open(type);
        // A row without a callback still clicks and closes the menu.
        driver.tapText("Idle");
        EXPECT_THAT(events, ElementsAre("hid"));
        EXPECT_THAT(driver.takeSounds(), ElementsAre("btn", "btn"));
        EXPECT_FALSE(isOpen());
    }
}

TEST_F(Menu, ATapOutsideTellsTheDelegateAndTheBackKeyNobody) {
    addTapArea(*screen, note("page"));
    open(MenuTypePopup);
    driver.tap(kCorner);
    // "page" is missing: the tap that closes the menu doesn't go on to what lies below.
    EXPECT_THAT(events, ElementsAre("hid"));
    open(MenuTypePopup);
    driver.pressBack();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(driver.takeSounds(), IsEmpty());
    EXPECT_FALSE(isOpen());
}

TEST_F(Menu, TheSheetSlidesAwayBeforeItReportsItsOneChoice) {
    open(MenuTypeDown2Up);
    EXPECT_EQ(boxOf("menu-back.png").origin(), Point{});
    driver.tapText("First");
    // The sheet is still sliding and has its choice, so this second tap must change nothing.
    driver.tapText("Second");
    EXPECT_THAT(events, IsEmpty());
    driver.advance(0.25s);
    // Here the delegate learns the row, whereas the other two menus pass null even after a choice.
    EXPECT_THAT(events, ElementsAre("chose 1", "hid First"));
    EXPECT_FALSE(isOpen());
}

TEST_F(Menu, ThePanelFitsItsTitlesAndHangsFromItsArrow) {
    open(MenuTypeUp2Down);
    const Rect arrow = boxOf("menu-arrow.png");
    const Rect panel = boxOf("menu-back.png");
    // The given point is the arrow's tip, the middle of its top edge; the panel starts right below
    // the arrow.
    EXPECT_EQ((Point{arrow.center().x, arrow.top()}), (Point{1300, 2300}));
    EXPECT_NEAR(panel.right(), arrow.right() + 25, 0.01);
    EXPECT_NEAR(panel.top(), arrow.y, 0.01);
    // 580 is the least width. Each of the three rows is its text's height plus 103, and 60 are
    // added once.
    EXPECT_EQ(panel.size(), (Size{580, 3 * (boxOfText("Idle").height + 103) + 60}));

    const std::string wide(20, 'W');
    screen->addChild(MenuLayer::create({{wide}}, nullptr, MenuTypePopup));
    driver.advance(0.35s);
    // A title too wide for 580 sets the width itself, with 100 to spare.
    EXPECT_NEAR(boxOf("menu-back.png").width, boxOfText(wide).width + 100, 0.01);
    // A type outside the three known ones yields no menu.
    EXPECT_EQ(MenuLayer::create({}, nullptr, static_cast<MenuType>(3)), nullptr);
}

}  // namespace
}  // namespace pixtarn

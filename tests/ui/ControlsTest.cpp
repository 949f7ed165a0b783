/*
 * Drives the button and input widgets with simulated touches and checks what they show, report and
 * sound like. Each test puts a widget on `screen`, mostly centred on `kMiddle`, and lets its
 * callback write to a list, so that missing, doubled and misplaced calls all show up. Lifting the
 * finger at `kCorner`, far from the widget, stands for a touch that is given up.
 */
#include "services/ColorDef.h"
#include "ui/Image9SpriteButton.h"
#include "ui/ImageSwitchButton.h"
#include "ui/StateButton.h"
#include "ui/TextButton.h"
#include "ui/TextInputLayer.h"
#include "ui/UiTest.h"

namespace pixtarn {
namespace {

using Controls = UiTest;

// Centred on `kMiddle`, a control of this size reaches 200 to either side and 100 up and down; the
// tap offsets below rely on that.
constexpr Size kSize{400, 200};

TEST_F(Controls, AButtonFiresOnlyWhenTheFingerIsLiftedOverIt) {
    const Color pressedColor = ColorDef::getDialogBtnTextPressColor();
    const auto showsPressedImage = [&] { return driver.showsImage("blue-btn-press.png"); };
    // The text button has no pressed image, so its pressed look is told by the colour of its text.
    const std::pair<Ref<Node>, std::function<bool()>> cases[] = {
        {ImageButton::createButton(kSize, "blue-btn.png", "blue-btn-press.png", note("fired")), showsPressedImage},
        {Image9SpriteButton::createBlue(kSize, "Go", note("fired")), showsPressedImage},
        {TextButton::createButton(kSize, "Go", ColorDef::getCommonBlueColor, ColorDef::getDialogBtnTextPressColor, 72,
                                  note("fired")),
         [&] { return driver.findText("Go")->color() == pressedColor; }},
    };
    for (const auto& [button, looksPressed] : cases) {
        events.clear();
        screen->addChild(button, kMiddle);
        driver.touchDown(kMiddle);
        EXPECT_TRUE(looksPressed());
        driver.touchUp(kCorner);
        EXPECT_FALSE(looksPressed());
        // 5 points past the right and the top edge (200 and 100 from the centre) must miss, while
        // 195 and 95 further down is just inside the corner and must fire.
        driver.tap(kMiddle + Point{205, 0});
        driver.tap(kMiddle + Point{0, 105});
        EXPECT_THAT(events, IsEmpty());

        driver.tap(kMiddle + Point{195, 95});
        EXPECT_THAT(events, ElementsAre("fired"));
        EXPECT_FALSE(looksPressed());
        // Otherwise this button would stay under the next one at the same spot.
        button->removeFromParent();
    }
    EXPECT_THAT(driver.takeSounds(), IsEmpty());
}

TEST_F(Controls, ASwitchButtonCyclesAndReportsTheStateItLeft) {
    std::vector<int> states;
    auto* button = screen->addChild(
        ImageSwitchButton::createButton(kSize, {"p0.png", "p1.png", "p2.png"}, {"p3.png", "p4.png", "p5.png"},
                                        [&](int state) { states.push_back(state); }),
        kMiddle);
    // Each tap reports the old index and then shows the next, so the fourth tap is on p0 again and
    // leaves the button at index 1.
    for (const char* shown : {"p0.png", "p1.png", "p2.png", "p0.png"}) driver.tapImage(shown);
    driver.touchDown(kMiddle);
    // The pressed image follows the index: p4 is the second of the pressed set, as p1 is of the
    // normal one.
    EXPECT_TRUE(driver.showsImage("p4.png"));
    driver.touchUp(kCorner);
    EXPECT_TRUE(driver.showsImage("p1.png"));

    // An index out of range goes to the nearest end and doesn't wrap: 7 gives p2, where 7 % 3
    // would give p1. Setting it reports nothing, so `states` keeps just the four taps.
    button->setButtonIndex(7);
    EXPECT_TRUE(driver.showsImage("p2.png"));
    button->setButtonIndex(-1);
    EXPECT_TRUE(driver.showsImage("p0.png"));
    EXPECT_THAT(states, ElementsAre(0, 1, 2, 0));
}

TEST_F(Controls, AStateButtonFiresOnEveryTouchDownAndStaysSelected) {
    std::vector<int> tags;
    auto* button = screen->addChild(
        StateButton::createButton(7, kSize, "p0.png", "p1.png", [&](int tag) { tags.push_back(tag); }), kMiddle);
    // The tag arrives before the finger is lifted, and lifting it elsewhere takes nothing back.
    driver.touchDown(kMiddle);
    EXPECT_THAT(tags, ElementsAre(7));
    driver.touchUp(kCorner);
    driver.tapImage("p1.png");
    // Neither setter calls back. The three sevens come from the two touches and `selectSelf`,
    // which makes no sound, hence two clicks.
    button->resetBtnStateToNormal();
    EXPECT_TRUE(driver.showsImage("p0.png"));
    button->setBtnStateToSelect();
    EXPECT_TRUE(driver.showsImage("p1.png"));
    button->selectSelf();
    EXPECT_THAT(tags, ElementsAre(7, 7, 7));
    EXPECT_THAT(driver.takeSounds(), ElementsAre("btn", "btn"));
}

TEST_F(Controls, ATextButtonKeepsALongTextOnItsAlignedEdge) {
    for (const auto& [text, align] :
         {std::pair{"A long text on the left", TextAlign::Left}, {"A long text on the right", TextAlign::Right}}) {
        screen->addChild(TextButton::createButton(kSize, text, ColorDef::getCommonBlueColor,
                                                  ColorDef::getCommonBlueColor, 72, {}, align),
                         kMiddle);
    }
    // The button spans 720 - 200 = 520 to 720 + 200 = 920, and each text must start or end exactly
    // there.
    EXPECT_NEAR(boxOfText("A long text on the left").x, 520, 0.01);
    EXPECT_NEAR(boxOfText("A long text on the right").right(), 920, 0.01);
}

TEST_F(Controls, AnInputFieldTakesTextAndMasksAPassword) {
    struct : EditBoxDelegate {
        void editBoxEditingDidEnd(EditBox& box) override { text = box.text(); }
        std::string text;
    } listener;
    auto* field = screen->addChild(TextInputLayer::createInput({1200, 160}, "password.png", "Password"), kMiddle);
    field->setEditDelegate(&listener);
    // A null delegate doesn't displace the one set before: the listener still gets the text below.
    field->setEditDelegate(nullptr);
    field->setMasked(true);
    EXPECT_TRUE(driver.showsText("Password"));
    EXPECT_EQ(field->getEditText(), "");

    driver.tap(*field);
    driver.type("hunter2");
    // Return ends the editing, which is what calls `editBoxEditingDidEnd`.
    driver.pressKey(EditKey::Return);
    EXPECT_EQ(field->getEditText(), "hunter2");
    EXPECT_EQ(listener.text, "hunter2");
    // Masking changes just what is drawn; the field and its delegate hand out the plain text.
    EXPECT_FALSE(driver.showsText("hunter2"));
}

}  // namespace
}  // namespace pixtarn

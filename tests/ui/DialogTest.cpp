/*
 * Opens the dialogs on a test screen and checks their answers, their layout and whether they stay
 * open. The fixtures are the dialogs' delegates themselves and turn each answer into a line in
 * `events`. The line input tests follow a typed text through the parser to the delegate, whose
 * verdict decides if the dialog closes. The request tests look at the saved settings and at the
 * calls that reach the host.
 */
#include "platform/widgets/EditBox.h"
#include "services/KbUserDefault.h"
#include "services/LocalizableUtil.h"
#include "ui/ConfirmLayer.h"
#include "ui/LineInputLayer.h"
#include "ui/NumberRanges.h"
#include "ui/RequestDialog.h"
#include "ui/UiTest.h"

namespace pixtarn {
namespace {

// Notes each answer with the context given to `create`, so a test sees both which button was used
// and that 289 came back unchanged.
class Confirm : public UiTest, public ConfirmLayerDelegate {
protected:
    void ask() { screen->addChild(ConfirmLayer::create("Title", "Message", "Yes", this, 289)); }
    void didDialogOKClicked(const Value& context) override { events.push_back("ok " + context.asString()); }
    void didDialogExitClicked(const Value& context) override { events.push_back("exit " + context.asString()); }
};

TEST_F(Confirm, TheButtonsAnswerWithTheContextAndTheBackKeyDoesNot) {
    ask();
    driver.tapText("Yes");
    ask();
    driver.tapImage("dlg-close.png");
    ask();
    // The back key closes the dialog without an answer or a click, so two entries and two sounds
    // remain from three dialogs.
    driver.pressBack();
    EXPECT_THAT(events, ElementsAre("ok 289", "exit 289"));
    EXPECT_THAT(driver.takeSounds(), ElementsAre("btn", "btn"));
    EXPECT_EQ(driver.find<ConfirmLayer>(), nullptr);
}

TEST_F(Confirm, TheMaskKeepsTouchesEvenFromWhatIsAddedLater) {
    ask();
    // Added after the dialog, yet it must not get the taps, neither beside the panel nor on it.
    addTapArea(*screen, note("page"));
    driver.tap(kCorner);
    driver.tapText("Message");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(driver.showsText("Title"));
}

TEST_F(Confirm, RowsStackFromTheBottomAndEmptyOnesTakeNoRoom) {
    ask();
    const Rect panel = boxOf("dlg-back.png");
    EXPECT_EQ(panel.center(), kMiddle);
    // Measured upwards from the panel's bottom edge: button, message, title, with 92 between
    // message and title and again above the title. The close button hangs below the panel.
    EXPECT_NEAR(boxOfText("Yes").center().y, panel.y + 87.5, 0.01);
    EXPECT_NEAR(boxOfText("Message").y, panel.y + 258, 0.01);
    EXPECT_NEAR(boxOfText("Title").y, boxOfText("Message").top() + 92, 1);
    EXPECT_NEAR(panel.top(), boxOfText("Title").top() + 92, 1);
    EXPECT_NEAR(boxOf("dlg-close.png").center().y, panel.y - 265, 1);
    // With the first dialog gone, `boxOf` can find just the second one's panel.
    driver.pressBack();

    screen->addChild(ConfirmLayer::create("", "", "", nullptr));
    // With all rows empty a single gap of 92 is left of the height, and the width stays 1250.
    EXPECT_EQ(boxOf("dlg-back.png").size(), (Size{1250, 92}));
    driver.tapImage("dlg-close.png");
    EXPECT_EQ(driver.find<ConfirmLayer>(), nullptr);
}

TEST_F(NarrowUiTest, ADialogShrinksToFitAndStillTakesTaps) {
    screen->addChild(ConfirmLayer::create("Title", "Message", "Yes", nullptr));
    // 1250 doesn't fit into 1080, so the panel keeps 30 free on either side and is 1020 wide. The
    // tap on "Yes" shows that the touch areas shrink along.
    EXPECT_NEAR(boxOf("dlg-back.png").x, 30, 0.01);
    EXPECT_NEAR(boxOf("dlg-back.png").right(), 1050, 0.01);
    driver.tapText("Yes");
    EXPECT_EQ(driver.find<ConfirmLayer>(), nullptr);
}

// Takes the parsed ranges and refuses any that starts at 0 or below, which lets a test tell a
// refusal by the delegate from a text that didn't parse.
class LineInput : public UiTest, public LineInputLayerDelegate {
protected:
    void submit(const std::string& text) {
        events.clear();
        // A rejected text leaves its dialog open, and `find` and the taps below need a single one.
        // The back key is silent, so it adds nothing to the sounds a test checks.
        if (isOpen()) driver.pressBack();
        screen->addChild(LineInputLayer::create("Title", "Message", "e.g. 3,15-27", "OK", this));
        driver.tap(*driver.find<EditBox>());
        driver.type(text);
        driver.tapText("OK");
    }
    [[nodiscard]] bool isOpen() const { return driver.find<LineInputLayer>() != nullptr; }

    bool didSelectLineNumber(int first, int last) override {
        events.push_back(std::to_string(first) + ".." + std::to_string(last));
        return first > 0;
    }
    bool didSelectLineNumbers(std::span<const NumberRange> ranges) override {
        bool taken = true;
        // The call stands left of `&&` so that ranges after a refused one are still noted: "2,0,5"
        // gives three events and returns false.
        for (const auto [first, last] : ranges) taken = didSelectLineNumber(first, last) && taken;
        return taken;
    }
};

TEST_F(LineInput, NumbersRangesAndListsAreHandedOverInOrder) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"12", {"12..12"}},
        {" 3 - 7 ", {"3..7"}},
        {"15-27, 3,004", {"15..27", "3..3", "4..4"}},
        {"2147483647", {"2147483647..2147483647"}},
    };
    for (const auto& [text, ranges] : cases) {
        submit(text);
        EXPECT_EQ(events, ranges) << text;
        EXPECT_THAT(driver.takeSounds(), ElementsAre("btn")) << text;
        EXPECT_FALSE(isOpen()) << text;
    }
}

TEST_F(LineInput, AMalformedTextNeverReachesTheDelegate) {
    // 2147483648 is one more than an int holds. 4294967298 is 2^32 + 2 and would turn into a
    // believable 1-2 if it were cut to 32 bits.
    for (const char* text : {"", "7-3", "3-", "-3", "1-2-3", "0--0", "3 7", "abc", "+3", "2147483648", "1-4294967298",
                             "3,x", "3,", ",3", "3,,4"}) {
        submit(text);
        EXPECT_THAT(events, IsEmpty()) << text;
        EXPECT_THAT(driver.takeSounds(), ElementsAre("invalid")) << text;
        EXPECT_TRUE(isOpen()) << text;
    }
}

TEST_F(LineInput, ARefusalKeepsTheDialogAndItsText) {
    // One refused range is enough to keep the whole dialog open, even though 2 and 5 were
    // accepted.
    submit("2,0,5");
    EXPECT_THAT(events, ElementsAre("2..2", "0..0", "5..5"));
    EXPECT_THAT(driver.takeSounds(), ElementsAre("invalid"));
    EXPECT_TRUE(driver.showsText("2,0,5"));
}

TEST_F(LineInput, BlanksAloneOrAMissingFieldDoNothing) {
    // Blanks alone count as no input and stay silent, unlike the empty text above, which sounds
    // "invalid".
    submit("   ");
    driver.pressBack();
    screen->addChild(LineInputLayer::create("Title", "", "", "OK", this));
    driver.tapText("OK");
    EXPECT_THAT(driver.takeSounds(), IsEmpty());
    EXPECT_TRUE(isOpen());

    driver.tapImage("dlg-close.png");
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(events, IsEmpty());
}

// The parser itself turns down blanks at either end; the dialog accepts " 3 - 7 " all the same, so
// it must strip them before parsing.
TEST(NumberRanges, BlanksMayStandOnlyNextToADashOrAComma) {
    const std::pair<std::string_view, std::optional<std::vector<NumberRange>>> cases[] = {
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"3 7", std::nullopt},
        {" 2,5", std::nullopt},
        {"2,5 ", std::nullopt},
        {"3 - 7", std::vector<NumberRange>{{3, 7}}},
        {"2 , 5", std::vector<NumberRange>{{2, 2}, {5, 5}}},
    };
    for (const auto& [text, ranges] : cases) EXPECT_EQ(parseNumberRanges(text), ranges) << text;
}

using Request = UiTest;

TEST_F(Request, OnlyAcceptingEndsTheRatingScheduleAndOpensTheStore) {
    (void)driver.takeHostCalls();
    // The value comes first and the key second.
    KbUserDefault::saveString("1:500", setting::kWakeUserComment);
    screen->addChild(ReqCommentLayer::createLayer());
    driver.tapKey("REQ_COMMENT_CANCEL");
    screen->addChild(ReqCommentLayer::createLayer());
    driver.pressBack();
    // Neither cancelling nor the back key touches the schedule; "-1" is written when the request
    // is accepted.
    EXPECT_EQ(KbUserDefault::readString(setting::kWakeUserComment), "1:500");

    screen->addChild(ReqCommentLayer::createLayer());
    driver.tapKey("OK");
    EXPECT_EQ(KbUserDefault::readString(setting::kWakeUserComment), "-1");
    EXPECT_THAT(driver.takeHostCalls(), ElementsAre("jaxelOpenRating"));
    EXPECT_THAT(driver.takeSounds(), IsEmpty());
    EXPECT_EQ(driver.find<RequestDialog>(), nullptr);
}

TEST_F(Request, APromotionUsesWhatIsKnownOfTheOtherApp) {
    (void)driver.takeHostCalls();
    screen->addChild(ReqPromoteLayer::createLayer());
    EXPECT_TRUE(driver.shows("MORE_APP_MENU_ITEM_TITLE"));
    driver.tapKey("DAILY_KUBREL_DIALOG_BTN_PLAY");
    EXPECT_EQ(KbUserDefault::readString(setting::kAwakeUserPromote), "-1");
    // No app id is known yet, so the host isn't called, but the promotion still counts as
    // answered.
    EXPECT_THAT(driver.takeHostCalls(), IsEmpty());

    KbUserDefault::saveString("Numbers", setting::kMoreAppEnDesc);
    KbUserDefault::saveString("org.example.numbers", setting::kMoreAppId);
    // `createLayer` doesn't look at the "-1" saved above, so the dialog can be shown again.
    screen->addChild(ReqPromoteLayer::createLayer());
    EXPECT_TRUE(driver.showsText(getLocalString("MORE_APP_MENU_ITEM_TITLE") + " - Numbers"));
    driver.tapKey("DAILY_KUBREL_DIALOG_BTN_PLAY");
    EXPECT_THAT(driver.takeHostCalls(), ElementsAre("moreAppRecommend(org.example.numbers)"));
}

}  // namespace
}  // namespace pixtarn

/*
 * Drives ToolbarLayer through simulated taps and held touches, and checks its layouts, reports,
 * colour bar, hint badge and stored settings. The fixture is itself the delegate: the toolbar
 * calls back into it, most callbacks append a line of text, and takeReports() hands those lines to
 * the test. A switch request is the exception, because the fixture answers it by setting the
 * requested layout. The advertisement and mouse pad tests use the same fixture for its services
 * but open no toolbar.
 */
#include <gmock/gmock.h>

#include "play/puzzle/WinCount.h"
#include "play/toolbar/MouseLayer.h"
#include "play/toolbar/ToolbarLayer.h"
#include "services/AdsUtil.h"
#include "services/KbUserDefault.h"
#include "support/Driver.h"
#include "ui/ButtonBase.h"

namespace pixtarn {
namespace {

using Strings = std::vector<std::string>;

const std::vector<Color> kThreeColors{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

class Toolbar : public testing::Test, public ToolbarDelegate {
protected:
    Toolbar() { game.prepareServices(); }
    // Runs after each test of this fixture, so a complaint gathered by the driver fails a test
    // whose own expectations all held.
    void TearDown() override { EXPECT_THAT(game.complaints(), testing::IsEmpty()); }

    void open(ToolbarType type, bool withUndoAndCheck = true, const std::vector<Color>& palette = {}) {
        toolbar = game.showNode(ToolbarLayer::createToolbar(palette, this));
        toolbar->setType(type, withUndoAndCheck);
    }
    // Empties the list as it returns it, so each comparison covers only what was reported since
    // the previous call.
    Strings takeReports() { return std::exchange(reports_, {}); }
    static void setWins(int count) { KbUserDefault::saveInt(count, setting::kGameWinNumberForAll); }
    // Gives a touch point 140 units from the centre of a pad, counted in the order findAll()
    // returns them. For example key(1, {-1, 0}) lies 140 to the left of the second pad's centre.
    // at() throws if the current layout has too few pads.
    [[nodiscard]] Point key(int pad, Point direction) const {
        return game.findAll<KeyPad>().at(pad)->screenBox().center() + direction * 140;
    }

    Driver game;
    ToolbarLayer* toolbar = nullptr;

private:
    void note(const std::string& name, int value) { reports_.push_back(name + " " + std::to_string(value)); }
    void toolbarHintClicked() override { reports_.emplace_back("hint"); }
    void toolbarUndoClicked() override { reports_.emplace_back("undo"); }
    void checkButtonClicked() override { reports_.emplace_back("check"); }
    void toolbarZoomOutClicked() override { reports_.emplace_back("zoom out"); }
    void toolbarZoomInClicked() override { reports_.emplace_back("zoom in"); }
    // The toolbar only asks for the next layout; the change happens here. Nothing is noted, so
    // switch taps leave no trace in the expected reports.
    void toolbarSwitchBarClicked(ToolbarType next) override { toolbar->setType(next, true); }
    // The state passed is the one before the tap, so the first tap gives 0 and the second 1.
    void toolbarFullScreenClicked(int state) override { note("full screen was", state); }
    void toolBarMove(DirectionType direction) override { note("move", direction); }
    void toolBarBlockBegan(DirectionType direction) override { note("fill began", direction); }
    void toolBarBlock(DirectionType direction) override { note("fill", direction); }
    void toolBarBlockEnd(DirectionType direction) override { note("fill end", direction); }
    void toolBarXBegan(DirectionType direction) override { note("x began", direction); }
    void toolBarX(DirectionType direction) override { note("x", direction); }
    void toolBarXEnd(DirectionType direction) override { note("x end", direction); }

    Strings reports_;
};

TEST_F(Toolbar, PlacesTheButtonsOfEachLayout) {
    const struct {
        ToolbarType type;
        bool withUndoAndCheck;
        Strings buttons;
        // Centre of the leftmost button; the others follow at steps of `pitch`. Each row is
        // symmetrical about x = 720: nine buttons from 84 at 159 apart end at 84 + 8 * 159 = 1356,
        // and 84 + 1356 = 1440. A change to one of the two numbers therefore needs a change to the
        // other.
        Point first;
        float pitch;
    } layouts[] = {
        {ToolbarTypeNormal,
         true,
         {"fullscreen-yes", "zoom-out", "zoom-in", "undo-btn", "X-btn", "block-select", "hint-btn", "check-btn",
          "switch-btn"},
         {84, 485},
         159},
        {ToolbarTypeNormal,
         false,
         {"fullscreen-yes", "zoom-out", "zoom-in", "X-btn", "block-select", "hint-btn", "switch-btn"},
         {120, 485},
         200},
        {ToolbarTypeMouse, true, {"undo-btn", "check-btn", "hint-btn", "switch-btn"}, {390, 485}, 220},
        {ToolbarTypeMouse, false, {"hint-btn", "switch-btn"}, {595, 485}, 250},
        {ToolbarTypeKeyboard, true, {"switch-btn", "undo-btn", "hint-btn", "check-btn"}, {243, 75}, 318},
        {ToolbarTypeKeyboard, false, {"switch-btn", "hint-btn"}, {495, 75}, 450},
    };
    open(ToolbarTypeNormal);
    for (const auto& layout : layouts) {
        // One toolbar goes through all the layouts in turn, so a button left over from the
        // previous one would upset the counts below.
        toolbar->setType(layout.type, layout.withUndoAndCheck);
        const bool keys = layout.type == ToolbarTypeKeyboard;
        // The keyboard layout has two more buttons than its row lists, next to its three key pads.
        EXPECT_EQ(game.findAll<ButtonBase>().size(), layout.buttons.size() + (keys ? 2 : 0));
        EXPECT_EQ(game.findAll<KeyPad>().size(), keys ? 3u : 0u);
        Point expected = layout.first;
        for (const std::string& name : layout.buttons) {
            const Node* button = game.findImage("tb-" + name + ".png");
            // Has to be an ASSERT, since the next line dereferences the pointer.
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->screenBox().center(), expected) << name;
            expected.x += layout.pitch;
        }
    }
}

// A plain TEST, because it needs a driver with its own window size. GoogleTest does not let TEST
// and TEST_F share a suite name, hence the separate one.
TEST(NarrowToolbar, ScalesDownWithTheScreen) {
    Driver game({.window = {576, 1280}});
    const auto toolbar = ToolbarLayer::createToolbar(kThreeColors, nullptr);
    EXPECT_FLOAT_EQ(toolbar->width(), 1152);
    EXPECT_FLOAT_EQ(toolbar->height(), 596);
    const Rect area = toolbar->getNormalTypeButtonArea();
    EXPECT_FLOAT_EQ(area.y, 596 - 268);
    // The area runs from 328 to 328 + 253 = 581, which is 15 short of the full height of 596.
    EXPECT_FLOAT_EQ(area.height, 268 - 15);
}

TEST_F(Toolbar, ReportsItsButtonsAndStoresTheChosenLayout) {
    open(ToolbarTypeNormal);
    // The order matters: the full screen button changes its image when tapped, and the two small
    // buttons are tapped after two switches have led to the keyboard layout. Hint is tapped in two
    // layouts but reported once.
    for (const char* name : {"fullscreen-yes", "fullscreen-no", "zoom-out", "zoom-in", "undo-btn", "check-btn",
                             "hint-btn", "switch-btn", "hint-btn", "switch-btn", "block-small", "X-btn-small"}) {
        game.tapImage(std::string("tb-") + name + ".png");
    }
    EXPECT_EQ(takeReports(), (Strings{"full screen was 0", "full screen was 1", "zoom out", "zoom in", "undo", "check",
                                      "hint", "fill 4", "x 4"}));
    EXPECT_EQ(KbUserDefault::readInt(setting::kPuzzleToolbarDefault, -1), ToolbarTypeKeyboard);

    EXPECT_EQ(toolbar->fillType(), ToolbarFillTypeHint);
    // A third switch comes round to the normal layout and puts the fill tool back to block.
    toolbar->realSwitchButtonClicked();
    EXPECT_EQ(toolbar->toolbarType(), ToolbarTypeNormal);
    EXPECT_EQ(toolbar->fillType(), ToolbarFillTypeBlock);
}

TEST_F(Toolbar, WithoutADelegateIsOnlyAPicture) {
    toolbar = game.showNode(ToolbarLayer::createToolbar({}, nullptr));
    toolbar->setType(ToolbarTypeKeyboard, true);
    game.tapImage("tb-switch-btn.png");
    // Finding a second pad here also shows that the switch tap left the keyboard layout in place.
    // The touch is not lifted, because the highlight belongs to a held key.
    game.touchDown(key(1, {-1, 0}));
    game.advance(1s);
    EXPECT_TRUE(game.showsImage("kb-left-select.png"));
    // The -1 is the fallback passed to readInt(), so getting it back means that no layout was
    // stored.
    EXPECT_EQ(KbUserDefault::readInt(setting::kPuzzleToolbarDefault, -1), -1);
}

TEST_F(Toolbar, AHeldKeyRepeatsUntilItIsLetGo) {
    open(ToolbarTypeKeyboard);
    const auto hold = [&](Point point, Seconds duration) {
        game.touchDown(point);
        game.advance(duration);
        // The finger is lifted far from the key, which must still end the hold. The second that
        // follows would bring out any repeat that went on after it.
        game.touchUp({5, 2000});
        game.advance(1s);
        return takeReports();
    };
    // Directions are numbered 0 left, 1 up, 2 right and 3 down. A move is reported once within 400
    // ms and four times within 850 ms, without the began and end reports that fill and x have.
    EXPECT_EQ(hold(key(0, {0, 1}), 400ms), Strings(1, "move 1"));
    EXPECT_EQ(hold(key(0, {0, -1}), 850ms), Strings(4, "move 3"));
    EXPECT_EQ(hold(key(1, {1, 0}), 1000ms), (Strings{"fill began 2", "fill 2", "fill 2", "fill end 2"}));
    EXPECT_EQ(hold(key(2, {-1, 0}), 700ms), (Strings{"x began 0", "x 0", "x end 0"}));
    EXPECT_FALSE(game.showsImage("kb-left-select.png"));
}

TEST_F(Toolbar, PickingAColourPicksTheFillTool) {
    open(ToolbarTypeNormal, true, kThreeColors);
    game.tapImage("tb-X-btn.png");
    EXPECT_TRUE(game.showsImage("color-select-grey.png"));
    EXPECT_FALSE(game.showsImage("color-select.png"));

    // This point lies on the last colour of the bar: index 2 with three colours here, index 1 with
    // two colours further down.
    game.tap({1300, 660});
    EXPECT_EQ(toolbar->selectedColorIndex(), 2);
    EXPECT_EQ(toolbar->fillType(), ToolbarFillTypeBlock);
    EXPECT_FALSE(game.showsImage("tb-X-btn-select.png"));

    toolbar->updateColorBar({});
    // With an empty palette no index is valid, so the selection is -1 whatever is asked for.
    toolbar->selectColorBlockAt(5);
    EXPECT_EQ(toolbar->selectedColorIndex(), -1);
    EXPECT_GT(game.findImage("color-select.png")->screenBox().x, 1000);

    toolbar->updateColorBar({kWhite, kBlack});
    EXPECT_EQ(toolbar->selectedColorIndex(), 0);
    game.tap({1300, 660});
    EXPECT_EQ(toolbar->selectedColorIndex(), 1);
}

TEST_F(Toolbar, TheBadgeCountsHintsFromTheThirdWinAndThenOffersAReward) {
    setWins(2);
    open(ToolbarTypeNormal);
    EXPECT_EQ(game.texts(), Strings{});

    setWins(3);
    toolbar->setType(ToolbarTypeNormal, true);
    AdsUtil::getInstance()->rewardAdsReady();
    game.frame();
    // texts() is compared as a whole, so the badge is the only text on show.
    EXPECT_EQ(game.texts(), Strings{"3"});
    toolbar->getHintState()->setNumber(-2);
    EXPECT_EQ(game.texts(), Strings{"Ad"});
    (void)game.takeHostCalls();
    // The host calls were emptied just before, so the list below holds only what this tap caused.
    game.tapImage("tb-hint-btn.png");
    EXPECT_EQ(game.takeHostCalls(), Strings{"showRewardAds(0)"});

    AdsUtil::getInstance()->rewardAdsNotReady();
    game.frame();
    // The number was set to -2, yet without a reward to offer the badge shows 0 and not a negative
    // count.
    EXPECT_EQ(game.texts(), Strings{"0"});
    EXPECT_TRUE(game.showsImage("hint-disable-back.png"));
}

TEST_F(Toolbar, AdvertisementsFollowTheWinCount) {
    const auto callsAt = [&](int count, void (*show)()) {
        setWins(count);
        (void)game.takeHostCalls();
        show();
        return game.takeHostCalls();
    };
    EXPECT_EQ(callsAt(3, wins::showFullAds), Strings{"showFullAds(0)"});
    EXPECT_EQ(callsAt(4, wins::showFullAds), Strings{"showFullAds(1)"});
    EXPECT_EQ(callsAt(4, wins::showReward), Strings{"showRewardAds(1)"});
    EXPECT_EQ(callsAt(6, wins::showFullBig), Strings{});
    EXPECT_EQ(callsAt(7, wins::showFullBig), Strings{"showFullAds(1)"});

    setWins(29);
    wins::addOne();
    wins::addOne();
    // Two additions to 29 would make 31, but the count stops at 30.
    EXPECT_EQ(wins::count(), 30);
}

TEST_F(Toolbar, TheMousePadKnowsItsBandsAndItsTip) {
    const auto pad = MouseLayer::createLayer();
    pad->moveTipTo({600, 1495});
    // The tip is the middle of the top edge: x = 500 + 200 / 2 = 600 and y = 1000 + 495 = 1495.
    EXPECT_EQ(pad->getRect(), (Rect{500, 1000, 200, 495}));
    EXPECT_EQ(pad->boundingBox(), pad->getRect());
    EXPECT_EQ(pad->getTouchArea({600, 1470}), MouseTouchAreaNone);
    // The points at x = 700, x = 500 and y = 1000 lie exactly on the border and still count as
    // inside, while x = 499 is outside. From the top down the bands are none, fill, x and move.
    EXPECT_EQ(pad->getTouchArea({700, 1300}), MouseTouchAreaFill);
    EXPECT_EQ(pad->getTouchArea({500, 1150}), MouseTouchAreaX);
    EXPECT_EQ(pad->getTouchArea({600, 1000}), MouseTouchAreaMove);
    EXPECT_EQ(pad->getTouchArea({499, 1100}), MouseTouchAreaNone);
}

}  // namespace
}  // namespace pixtarn

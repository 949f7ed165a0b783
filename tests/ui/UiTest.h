#pragma once

#include <gmock/gmock.h>

#include "support/Driver.h"
#include "ui/Elements.h"
#include "ui/SceneBase2.h"

namespace pixtarn {

using testing::ElementsAre;
using testing::IsEmpty;

/// A screen whose base is open to the tests.
class TestScreen : public GuardedScene {
public:
    using GuardedScene::addHeader;
    using GuardedScene::GuardedScene;
    using GuardedScene::navigate;
    using GuardedScene::push;

    int entries = 0;
    int departures = 0;

private:
    void didEnter() override { ++entries; }
    void willGoBack() override { ++departures; }
};

/// Starts on a screen that has another below it, 1440 wide unless a window is given.
class UiTest : public testing::Test {
protected:
    explicit UiTest(Size window = {720, 1280}) : driver({.window = window, .dataFolder = {}, .serviceUrl = {}}) {
        driver.prepareServices();
        below = showScreen();
        screen = showScreen();
    }

    void TearDown() override { EXPECT_THAT(driver.complaints(), IsEmpty()); }

    TestScreen* showScreen(SceneSwitchType type = SceneSwitchTypeSlide) {
        return driver.showNode(std::make_shared<TestScreen>(type));
    }
    [[nodiscard]] static int depth() { return static_cast<int>(sceneStack().scenes().size()); }
    /// A callback that notes `event` in `events`.
    [[nodiscard]] Callback note(std::string event) {
        return [this, event = std::move(event)] { events.push_back(event); };
    }
    [[nodiscard]] Rect boxOf(std::string_view image) const { return required(driver.findImage(image)).screenBox(); }
    [[nodiscard]] Rect boxOfText(std::string_view text) const { return required(driver.findText(text)).screenBox(); }

    static constexpr Point kMiddle{720, 1280};
    static constexpr Point kCorner{20, 20};

    std::vector<std::string> events;
    Driver driver;
    TestScreen* below;
    TestScreen* screen;

private:
    static const Node& required(const Node* node) {
        if (!node) throw std::runtime_error("not on the screen");
        return *node;
    }
};

/// The same on a screen that is 1080 wide.
class NarrowUiTest : public UiTest {
protected:
    NarrowUiTest() : UiTest({540, 1280}) {}
};

}  // namespace pixtarn

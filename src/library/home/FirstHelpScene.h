#pragma once

#include "ui/SceneBase2.h"

namespace pixtarn {

class Label;
class PageView;

/// The tutorial: seven pages to swipe through. On the first run it is the only screen and gives way to the main page;
/// otherwise it is pushed, and goes back to its opener.
class FirstHelpScene final : public SceneBase2 {
public:
    using MainPageMaker = Ref<Scene> (*)();

    /// Only the first run names a main page to give way to.
    explicit FirstHelpScene(MainPageMaker mainPage);
    [[nodiscard]] static Ref<Scene> createScene(MainPageMaker mainPage = nullptr);

    /// Moves the highlight onto a dot, counted from 1, without turning the page.
    void selectPage(int index);

private:
    [[nodiscard]] bool isFirstRun() const { return mainPage_ != nullptr; }
    void viewDidLoad();
    [[nodiscard]] static Ref<Label> createHeadLabel(std::string text);
    [[nodiscard]] static Ref<Layer> createDiandian(int count, int selected);
    void addCornerButton();

    void didPageTurning();
    void skipBtnClicked();
    void startPlayClicked() { skipBtnClicked(); }
    void backKeyReleased() override { skipBtnClicked(); }

    PageView* pageView_ = nullptr;
    Layer* dots_ = nullptr;
    MainPageMaker mainPage_;
};

}  // namespace pixtarn

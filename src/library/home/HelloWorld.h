#pragma once

#include <string>

#include "services/HttpTasks.h"
#include "ui/Elements.h"
#include "ui/SceneBase2.h"

namespace pixtarn {

/// The main page: the way into every kind of puzzle, the rankings and the menu. It is built once for each launch and
/// stays at the bottom of the scene stack. Its layout is in HelloWorldLayout.cpp.
class HelloWorld final : public SceneBase2, public ExtendHttpProtocolDelegate {
public:
    HelloWorld();
    [[nodiscard]] static Ref<Scene> createScene();

    /// Whether there is a file of a saved black-and-white game, sound or not.
    [[nodiscard]] static bool hasContinueBlack();

    void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                const Value& userData) override;

private:
    void viewDidLoad();
    void didEnter() override { updateButtonBack(); }
    void backKeyReleased() override;

    // Layout
    void addBackground();
    void addContent();
    void addLogo(float fontSize);
    Node* addBlock(float x, const std::string& icon, Ref<Label> title, Callback clicked);
    void addContinueButton(float fontSize);
    [[nodiscard]] static Ref<Layer> createBottomButton(float fontSize, const std::string& imagePath,
                                                       const std::string& title, Callback clicked);
    void showFirstTimeHintView();

    /// Offers the saved black-and-white game if there is one; otherwise the stages are the blue button.
    void updateButtonBack();

    // Taps
    void open(const std::function<Ref<Scene>()>& createPage, Transition how = transition::kSlide);
    void blackWhiteBtnClicked();
    void colorBtnClicked();
    void gameLevelsBtnClicked();
    void dailyChallengeBtnClicked();
    void continueGame();
    static void moreAppBtnClicked();
    void rankingBtnClicked();
    void menuBtnClicked();
    void firstTimeViewOKClicked();
    void firstTimeViewCancelClicked() { removeHint(); }

    // Once for each launch
    void addWaitMask();
    void removeMask();
    /// What did unpack can be played; the rest is tried again at the next launch.
    void unpackingFailed();
    void removeHint();
    void awakeUserComment();
    void startGetMoreAppParam();

    Node* blackBlock_ = nullptr;
    Node* waitMask_ = nullptr;
    Node* hintMask_ = nullptr;
    Layer* mainLayer_ = nullptr;
    Node* blueLevels_ = nullptr;
    Node* whiteLevels_ = nullptr;
    Node* continueButton_ = nullptr;
    Label* continueName_ = nullptr;
    HttpTasks tasks_{*this};
};

}  // namespace pixtarn

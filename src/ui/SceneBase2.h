#pragma once

#include <functional>
#include <string>

#include "platform/scene/SceneStack.h"

namespace pixtarn {

class HeaderLayer;

/// How a screen gives way to the one below it.
enum SceneSwitchType : int { SceneSwitchTypeFade, SceneSwitchTypeSlide, SceneSwitchTypeTop, SceneSwitchTypeNone };

/// The ways in which screens come in.
namespace transition {
inline constexpr Transition kNone{};
inline constexpr Transition kSlide{Transition::Kind::SlideInFromRight, 0.4f};
inline constexpr Transition kFade{Transition::Kind::Fade, 0.4f};
inline constexpr Transition kCrossFade{Transition::Kind::CrossFade, 0.4f};
inline constexpr Transition kSlowFade{Transition::Kind::Fade, 0.7f};
}  // namespace transition

/// The base of every screen: a background, the back key, the way back, and a guard that lets a screen navigate only
/// once each time it is entered.
class SceneBase2 : public Layer {
public:
    explicit SceneBase2(SceneSwitchType switchType);

    // Leaving. None of these asks the guard.

    /// What the back button and the back key do: the click sound, then `internalgoback`.
    virtual void goback();
    virtual void gobackByLevel(int count);
    void internalgoback();
    /// Leaves `count` screens at once, or none when that would leave no screen.
    void internalgoback(int count);
    /// Ends the application.
    virtual void menuCloseCallback();

    [[nodiscard]] bool canNavigate() const { return canNavigate_; }

protected:
    /// The guard: runs `change` only while the screen can navigate, and closes only if another scene is then on top
    /// of the stack, which it reports. For leaving, and for whatever is more than one push.
    bool navigate(const std::function<void()>& change);
    /// Pushes a screen under the guard. A factory that gives null leaves the guard open.
    bool push(const std::function<Ref<Scene>()>& createScene, Transition how = transition::kSlide);

    /// Adds the bar along the top, with its back button bound to `goback`. The title is shown as given.
    HeaderLayer* addHeader(std::string title);
    [[nodiscard]] ColorLayer& background() const { return *background_; }

    /// The screen runs, for the first time or because those above it have left. The guard is open again.
    virtual void didEnter() {}
    /// Closes a dialog or menu if one is open, and otherwise goes back.
    virtual void backKeyReleased();
    /// Removes one dialog or menu without telling anybody; false when none is open.
    bool closeModalLayer();

private:
    void onEnter() final;

    SceneSwitchType switchType_;
    ColorLayer* background_;
    bool canNavigate_ = false;
};

/// A screen whose way back is under the guard too, as most are.
class GuardedScene : public SceneBase2 {
public:
    explicit GuardedScene(SceneSwitchType switchType = SceneSwitchTypeSlide) : SceneBase2(switchType) {}

    void goback() override;

protected:
    /// The player is going back: the place to cancel requests.
    virtual void willGoBack() {}
};

}  // namespace pixtarn

/*
 * Carries out the ways in and out of a screen on the shared scene stack. The guard opens in
 * `onEnter` and closes once `navigate` sees another scene on top, so a quick second tap can't push
 * or leave twice. The back key first removes an open dialog or menu and only then calls `goback`,
 * which subclasses can override.
 */
#include "ui/SceneBase2.h"

#include "platform/scene/Runtime.h"
#include "services/AudioHelper.h"
#include "services/ColorDef.h"
#include "ui/HeaderLayer.h"
#include "ui/Overlay.h"

namespace pixtarn {

namespace {

// Nothing for a value outside the enumeration, which keeps the screen from leaving at all. That
// differs from `kNone`, which leaves without an animation.
std::optional<Transition> leavingTransition(SceneSwitchType type) {
    switch (type) {
        case SceneSwitchTypeFade:
            return transition::kSlowFade;
        case SceneSwitchTypeSlide:
            return Transition{Transition::Kind::MoveInFromLeft, 0.4f};
        case SceneSwitchTypeTop:
            return Transition{Transition::Kind::MoveInFromTop, 0.4f};
        case SceneSwitchTypeNone:
            return transition::kNone;
    }
    return std::nullopt;
}

Ref<Scene> topScene() {
    const auto& scenes = sceneStack().scenes();
    return scenes.empty() ? nullptr : scenes.back();
}

}  // namespace

SceneBase2::SceneBase2(SceneSwitchType switchType)
    : switchType_(switchType),
      background_(addChild(ColorLayer::create(ColorDef::getSceneDefaultBackColor()), visibleOrigin())) {
    setKeyListener([this](KeyCode key) {
        if (key == KeyCode::Back) backKeyReleased();
    });
}

void SceneBase2::goback() {
    playSoundFile("btn");
    internalgoback();
}

void SceneBase2::gobackByLevel(int count) {
    playSoundFile("btn");
    internalgoback(count);
}

void SceneBase2::internalgoback() {
    if (const auto how = leavingTransition(switchType_)) {
        // The last screen is popped too, without a transition, as there is none below to show.
        sceneStack().popScene(sceneStack().previousScene() ? *how : transition::kNone);
    }
}

void SceneBase2::internalgoback(int count) {
    const auto how = leavingTransition(switchType_);
    // Unlike the overload without a count, this keeps the last screen: with three on the stack, a
    // count of 2 works and 3 does nothing.
    if (how && count >= 1 && sceneStack().previousScene(count)) sceneStack().popScene(*how, count);
}

void SceneBase2::menuCloseCallback() {
    sceneStack().end();
}

bool SceneBase2::navigate(const std::function<void()>& change) {
    if (!canNavigate_) return false;
    // Holding a reference keeps the scene alive while `change` pops it. The members can then still
    // be written below, and a new scene can't take the old address and pass for unchanged.
    const Ref<Scene> before = topScene();
    change();
    const bool changed = topScene() != before;
    canNavigate_ = !changed;
    return changed;
}

bool SceneBase2::push(const std::function<Ref<Scene>()>& createScene, Transition how) {
    // The factory runs inside the guard, so a refused push doesn't even create the scene.
    return navigate([&] { sceneStack().pushScene(createScene(), how); });
}

HeaderLayer* SceneBase2::addHeader(std::string title) {
    HeaderLayer* header = addChild(HeaderLayer::create(), Point{0, HeaderLayer::pageSize().height});
    header->titleLabel().setText(std::move(title));
    header->backButton().onClick([this] { goback(); });
    return header;
}

void SceneBase2::backKeyReleased() {
    if (!closeModalLayer()) goback();
}

bool SceneBase2::closeModalLayer() {
    Node* modal = childByTag(ModalLayerTag);
    // Takes one at a time, so two open dialogs need two presses. The pointer is only compared with
    // null after the removal.
    if (modal) modal->removeFromParent();
    return modal != nullptr;
}

void SceneBase2::onEnter() {
    // Opened first, so that `didEnter` may itself navigate.
    canNavigate_ = true;
    didEnter();
}

void GuardedScene::goback() {
    // `willGoBack` is inside the guard as well, so a tap on a screen that is already leaving
    // doesn't repeat it.
    navigate([this] {
        willGoBack();
        SceneBase2::goback();
    });
}

}  // namespace pixtarn

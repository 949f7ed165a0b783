#pragma once

#include <vector>

#include "platform/scene/Layer.h"

namespace pixtarn {

/// How the next scene takes the place of the running one. The default is at once.
struct Transition {
    enum class Kind { None, Fade, SlideInFromRight, MoveInFromLeft, MoveInFromTop, CrossFade };

    Kind kind = Kind::None;
    float seconds = 0;
};

/// The screens, bottom first. The list changes at once; the scene on its top starts to run at the next frame, so of
/// several pushes in one frame only the last is entered. When the list is empty by then, the application ends.
class SceneStack {
public:
    void runWithScene(Ref<Scene> scene) { pushScene(std::move(scene)); }
    /// Both ignore a null scene.
    void pushScene(Ref<Scene> scene, Transition transition = {});
    void replaceScene(Ref<Scene> scene, Transition transition = {});
    void popScene(Transition transition = {}, int count = 1);
    /// Pops until `level` scenes remain, without a transition.
    void popToLevel(int level);
    void end() { popToLevel(0); }

    /// The scene on the screen; during a transition, the one that comes in. Null before the first frame.
    [[nodiscard]] Scene* runningScene() const { return running_.get(); }
    /// The same scene, for the passes over its tree.
    [[nodiscard]] Ref<Node> root() const { return running_; }
    /// The scene `count` levels below the top, or null; always null with fewer than two scenes.
    [[nodiscard]] Scene* previousScene(int count = 1) const;
    /// The 1-based level of a scene, or -1.
    [[nodiscard]] int getSceneLevel(const Scene* scene) const;
    [[nodiscard]] const std::vector<Ref<Scene>>& scenes() const { return scenes_; }

    /// True from a change of the top scene until its transition is over; no input is delivered meanwhile.
    [[nodiscard]] bool isChanging() const { return changePending_ || leaving_; }
    [[nodiscard]] bool hasEnded() const { return ended_; }

    // For the frame loop.

    [[nodiscard]] bool isChangePending() const { return changePending_; }
    void applyPendingChange();
    void advance(float seconds);
    void draw(DrawList& list, const Transform& toPixels) const;

private:
    void removeTop();
    void finishTransition();

    std::vector<Ref<Scene>> scenes_;
    std::vector<Ref<Scene>> removed_;  ///< Kept until no handler or transition can still be using them.
    Ref<Scene> running_;
    Ref<Scene> leaving_;
    Transition nextTransition_;
    Transition transition_;
    float transitionTime_ = 0;
    bool changePending_ = false;
    bool ended_ = false;
};

}  // namespace pixtarn

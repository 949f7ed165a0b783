/*
 * Edits the list of scenes at once but brings the result to the screen later. A push, replace or
 * pop changes `scenes_` and marks a change; `applyPendingChange` then compares the new top with
 * `running_`, moves both through their phases and may start a transition. `advance` and `draw`
 * carry that transition until `finishTransition` ends it. Popped scenes wait in `removed_` until
 * then, so a handler may pop the scene it runs in.
 */
#include "platform/scene/SceneStack.h"

#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/scene/SceneWalk.h"

namespace pixtarn {
namespace {

constexpr Color kFadeColor{245, 245, 245};

}  // namespace

void SceneStack::pushScene(Ref<Scene> scene, Transition transition) {
    if (!scene) return;
    scenes_.push_back(std::move(scene));
    nextTransition_ = transition;
    changePending_ = true;
}

void SceneStack::replaceScene(Ref<Scene> scene, Transition transition) {
    if (!scene) return;
    removeTop();
    pushScene(std::move(scene), transition);
}

// Popping more scenes than there are empties the list, and the next applied change then sets
// `ended_`.
void SceneStack::popScene(Transition transition, int count) {
    if (count < 1) return;
    for (; count > 0; --count) removeTop();
    nextTransition_ = transition;
    changePending_ = true;
}

// With five scenes, level 2 pops three. A level at or above the present size gives a count below
// 1, which `popScene` ignores, so no change is marked.
void SceneStack::popToLevel(int level) {
    popScene({}, static_cast<int>(scenes_.size()) - std::max(level, 0));
}

void SceneStack::removeTop() {
    if (scenes_.empty()) return;
    removed_.push_back(std::move(scenes_.back()));
    scenes_.pop_back();
}

Scene* SceneStack::previousScene(int count) const {
    const int size = static_cast<int>(scenes_.size());
    return size >= 2 && count >= 0 && count < size ? scenes_[size - 1 - count].get() : nullptr;
}

// Searches from the top, so a scene that is listed twice reports its higher level.
int SceneStack::getSceneLevel(const Scene* scene) const {
    for (int level = static_cast<int>(scenes_.size()); level > 0; --level) {
        if (scenes_[level - 1].get() == scene) return level;
    }
    return -1;
}

void SceneStack::applyPendingChange() {
    if (!changePending_) return;
    // `leaving_` has room for one scene, so a transition still under way is completed before the
    // next begins.
    if (leaving_) finishTransition();
    // Cleared before the phases below advance, so a push or pop made during them stays pending for
    // the next call.
    changePending_ = false;

    const Ref<Scene> next = scenes_.empty() ? nullptr : scenes_.back();
    const bool animated = nextTransition_.kind != Transition::Kind::None && running_ && next && next != running_;
    transition_ = nextTransition_;
    transitionTime_ = 0;
    ended_ = !next;

    // A scene that is still drawn during the transition goes to Leaving now and reaches Away in
    // `finishTransition`.
    if (running_) running_->advancePhaseTo(animated ? Node::Phase::Leaving : Node::Phase::Away);
    if (animated) leaving_ = running_;
    running_ = next;
    if (next) next->advancePhaseTo(Node::Phase::Entering);
    if (!animated) finishTransition();
}

void SceneStack::finishTransition() {
    if (const auto left = std::exchange(leaving_, nullptr)) left->advancePhaseTo(Node::Phase::Away);
    // The list is taken out first because the loop may put a scene back into `removed_`.
    for (Ref<Scene>& scene : std::exchange(removed_, {})) {
        if (scene == running_) {
            removed_.push_back(std::move(scene));  // Popped while it came in: it leaves with the next change.
        } else {
            Node::retire(std::move(scene));
        }
    }
    if (running_) running_->advancePhaseTo(Node::Phase::Present);
}

void SceneStack::advance(float seconds) {
    if (leaving_) SceneWalk::advance(leaving_, seconds);
    if (running_) SceneWalk::advance(running_, seconds);
    transitionTime_ += seconds;
    if (leaving_ && transitionTime_ >= transition_.seconds) finishTransition();
}

void SceneStack::draw(DrawList& list, const Transform& toPixels) const {
    if (!running_) return;
    const auto drawAt = [&](Scene& scene, Point shift) {
        const Point pixels = toPixels.apply(shift);
        const Transform shifted{toPixels.scaleX, toPixels.scaleY, {std::round(pixels.x), std::round(pixels.y)}};
        list.clipped(shifted.apply(scene.boundingBox()), [&] { SceneWalk::draw(scene, list, shifted); });
    };
    if (!leaving_) return drawAt(*running_, {});

    const float share = std::min(transitionTime_ / transition_.seconds, 1.0f);
    // Falls fast at first, then slowly: halfway through the time only about 0.18 of the way is
    // left. On a width of 1000 a slide then has the old scene at about -823 and the new one at
    // 177, edge to edge.
    const float wayLeft = std::pow(1 - share, 2.5f);
    const Size size = visibleSize();
    switch (transition_.kind) {
        case Transition::Kind::Fade:
            drawAt(share < 0.5f ? *leaving_ : *running_, {});
            // The cover is at 0.5 for a share of 0.25 and full at 0.5, just when the scene beneath
            // is exchanged.
            list.addSolid(list.clip(), kFadeColor.faded(1 - std::abs(2 * share - 1)));
            break;
        case Transition::Kind::SlideInFromRight:
            drawAt(*leaving_, {(wayLeft - 1) * size.width, 0});
            drawAt(*running_, {wayLeft * size.width, 0});
            break;
        case Transition::Kind::MoveInFromLeft:
            drawAt(*leaving_, {});
            drawAt(*running_, {-wayLeft * size.width, 0});
            break;
        case Transition::Kind::MoveInFromTop:
            drawAt(*leaving_, {});
            drawAt(*running_, {0, wayLeft * size.height});
            break;
        case Transition::Kind::CrossFade:
            drawAt(*leaving_, {});
            list.beginCrossFade(1 - share);
            drawAt(*running_, {});
            break;
        case Transition::Kind::None:
            break;
    }
}

}  // namespace pixtarn

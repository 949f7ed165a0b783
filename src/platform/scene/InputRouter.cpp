/*
 * Turns touches, wheel turns and key releases into calls on the listeners of nodes, taken from
 * front to back as listenersAt returns them. The start of a touch decides which nodes claim it;
 * its moves and its end go only to those claims, which hold references to both node and listener.
 * A callback may change the tree, the scene or the claims themselves, so the loops run over copies
 * and test the state again before a call.
 */
#include "platform/scene/InputRouter.h"

#include <algorithm>

#include "platform/scene/SceneWalk.h"

namespace pixtarn {
namespace {

bool isInside(const Node& node, const Node& ancestor) {
    // A node does not count as inside itself, which takeOverTouch relies on to spare the
    // scroller's own claim.
    return node.parent() && (node.parent() == &ancestor || isInside(*node.parent(), ancestor));
}

void notify(const std::function<void(const Touch&)>& callback, const Touch& touch) {
    if (callback) callback(touch);
}

}  // namespace

std::vector<Ref<Node>> InputRouter::listenersAt(std::optional<Point> location) const {
    std::vector<Ref<Node>> found;
    if (!acceptsInput()) return found;
    SceneWalk::visitShown(stack_.root(), [&](const Ref<Node>& node, const Rect& clip, float) {
        // A behaviour may hold nothing but timers, so callers still have to check for the listener
        // they want. The point is tested against the clip only; wheelTurned tests the node's box
        // separately.
        if (node->behaviour_ && (!location || clip.contains(*location))) found.push_back(node);
    });
    std::reverse(found.begin(), found.end());
    return found;
}

bool InputRouter::wouldOfferTouch(const Node& node, Point location) const {
    for (const Ref<Node>& front : listenersAt(location)) {
        if (front.get() == &node) return true;
        const Ref<TouchListener>& listener = front->behaviour_->touchListener;
        // Only a swallowing listener without `began` is certain to take the touch. One with
        // `began` might decline, and asking it would start a touch.
        if (listener && !listener->began && listener->swallows) return false;
    }
    return false;
}

bool InputRouter::isClaimedBy(const Node& node) const {
    return std::any_of(claims_.begin(), claims_.end(), [&](const Claim& claim) { return claim.node.get() == &node; });
}

void InputRouter::touchBegan(Point location) {
    cancelTouch();
    if (textFocus_ && acceptsInput() && !textFocus_->textArea().contains(location)) textFocus_->endEditing();

    touch_ = {location, location};
    const Node* swallower = nullptr;
    for (const Ref<Node>& node : listenersAt(location)) {
        // This reference keeps the listener alive should `began` set another one on the node.
        const Ref<TouchListener> listener = node->behaviour_->touchListener;
        if (!listener || !node->isRunning() || !acceptsInput()) continue;
        // Once a node has swallowed the touch, only scrolling ancestors of it are still asked.
        // With a button in a list in front of a mask, the list hears the touch too and can later
        // take it over, while the mask does not.
        if (swallower && !(node->scrolls() && isInside(*swallower, *node))) continue;
        // A listener without `began` accepts every touch offered to it.
        if (listener->began && !listener->began(touch_)) continue;
        claims_.push_back({node, listener});
        if (listener->swallows) swallower = node.get();
    }
}

void InputRouter::touchMoved(Point location) {
    dropDepartedClaims();
    touch_.location = location;
    for (const Claim& claim : std::vector(claims_)) {
        // An earlier callback in this loop may have cancelled claims that the copy still lists,
        // for instance through takeOverTouch.
        if (acceptsInput() && isClaimedBy(*claim.node)) notify(claim.listener->moved, touch_);
    }
}

void InputRouter::touchEnded(Point location) {
    if (!acceptsInput()) return cancelTouch();
    touch_.location = location;
    // The claims are emptied before the first callback, so a cancelTouch from within one finds
    // nothing and no listener hears two endings.
    for (const Claim& claim : std::exchange(claims_, {})) {
        notify(claim.node->isRunning() ? claim.listener->ended : claim.listener->cancelled, touch_);
    }
}

void InputRouter::cancelClaims(const std::function<bool(const Claim&)>& matches) {
    // Matching claims move to the back and leave the list before any callback runs; the others
    // keep their front-to-back order.
    const auto first = std::stable_partition(claims_.begin(), claims_.end(), std::not_fn(matches));
    const std::vector<Claim> cancelled(first, claims_.end());
    claims_.erase(first, claims_.end());
    for (const Claim& claim : cancelled) notify(claim.listener->cancelled, touch_);
}

void InputRouter::cancelTouch() {
    cancelClaims([](const Claim&) { return true; });
}

void InputRouter::takeOverTouch(const Node& scroller) {
    cancelClaims([&](const Claim& claim) { return claim.listener->swallows && isInside(*claim.node, scroller); });
}

void InputRouter::dropDepartedClaims() {
    cancelClaims([](const Claim& claim) { return !claim.node->isRunning(); });
}

void InputRouter::wheelTurned(Point location, float notchesUp) {
    if (!claims_.empty()) return;
    const std::vector<Ref<Node>> nodes = listenersAt(location);
    const auto scroller = std::find_if(nodes.begin(), nodes.end(), [](auto& node) { return node->scrolls(); });
    if (scroller == nodes.end()) return;

    // The mask of a dialog or menu keeps the wheel from the list behind it, as it does touches.
    const bool covered = std::any_of(nodes.begin(), scroller, [&](const Ref<Node>& node) {
        const Ref<TouchListener>& listener = node->behaviour_->touchListener;
        return listener && listener->swallows && node->screenBox().contains(location) && !isInside(*node, **scroller);
    });
    if (!covered) (*scroller)->wheelTurned(notchesUp);
}

void InputRouter::keyReleased(KeyCode key) {
    for (const Ref<Node>& node : listenersAt(std::nullopt)) {
        // Copied, so that the function survives if it replaces the node's key listener while
        // running.
        const auto listener = node->behaviour_->keyListener;
        if (listener && node->isRunning() && acceptsInput()) listener(key);
    }
}

}  // namespace pixtarn

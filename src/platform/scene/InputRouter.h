#pragma once

#include <vector>

#include "platform/scene/SceneStack.h"

namespace pixtarn {

/// Hands touches, the wheel and keys to the nodes of the running scene, front-most first, and knows who holds the
/// keyboard. Locations are design units.
class InputRouter {
public:
    explicit InputRouter(const SceneStack& stack) : stack_(stack) {}

    void touchBegan(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);
    void cancelTouch();
    void wheelTurned(Point location, float notchesUp);
    void keyReleased(KeyCode key);

    /// For a scrolling node whose drag has begun: cancels the touch for the buttons inside it that swallowed it.
    void takeOverTouch(const Node& scroller);
    /// Cancels the touch for the nodes that have left the running scene.
    void dropDepartedClaims();

    /// Whether a touch at this point would be offered to the node: whether it is shown there and no node in front of
    /// it, such as a dialog's mask, takes every touch.
    [[nodiscard]] bool wouldOfferTouch(const Node& node, Point location) const;

    [[nodiscard]] TextFocus* textFocus() const { return textFocus_; }
    void setTextFocus(TextFocus* focus) { textFocus_ = focus; }

private:
    struct Claim {
        Ref<Node> node;
        Ref<TouchListener> listener;
    };

    [[nodiscard]] bool acceptsInput() const { return stack_.runningScene() && !stack_.isChanging(); }
    [[nodiscard]] std::vector<Ref<Node>> listenersAt(std::optional<Point> location) const;
    [[nodiscard]] bool isClaimedBy(const Node& node) const;
    void cancelClaims(const std::function<bool(const Claim&)>& matches);

    const SceneStack& stack_;
    std::vector<Claim> claims_;
    Touch touch_;
    TextFocus* textFocus_ = nullptr;
};

}  // namespace pixtarn

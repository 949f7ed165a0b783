#pragma once

#include "platform/scene/Node.h"

namespace pixtarn {

/// The passes over a scene's tree. Nothing is registered anywhere, so nothing can outlive its node.
class SceneWalk {
public:
    /// Lets time pass for the timers and actions that exist now; those that they start wait for the next frame.
    static void advance(const Ref<Node>& root, float seconds);
    /// The time until the first timer or action has something to do; infinite when there is none.
    [[nodiscard]] static float idleTime(const Node& root);
    static void draw(Node& root, DrawList& list, const Transform& toPixels);

    /// A visible node, with the clip on the screen and the opacity from 0 to 1 that hold for it.
    using Visitor = std::function<void(const Ref<Node>& node, const Rect& clip, float opacity)>;
    /// Visits in drawing order. The visitor must leave the tree as it is.
    static void visitShown(const Ref<Node>& root, const Visitor& visit);

private:
    struct Due {
        Ref<Node> node;
        Ref<Action> action;
    };

    static void collectTasks(const Ref<Node>& node, std::vector<Due>& tasks);
    static void drawNode(Node& node, DrawList& list, const Transform& parentToPixels, float passedOpacity);
    static void visitNode(const Ref<Node>& node, const Visitor& visit, Rect clip, float passedOpacity);
};

}  // namespace pixtarn

/*
 * Walks a node tree recursively, to pass time or to show it. `advance` first collects the tasks of
 * the whole tree and then runs them, while `idleTime` just asks them. `draw` and `visitShown`
 * share one drawing order and the same opacity rule, so a visitor meets the nodes as they are
 * drawn.
 */
#include "platform/scene/SceneWalk.h"

#include <limits>

#include "platform/render/DrawList.h"

namespace pixtarn {
namespace {

/// Calls `self` between the children that lie behind the node and those in front.
template <typename Self, typename Child>
void inDrawingOrder(const Node& node, Self self, Child child) {
    // Relies on the children being sorted by z-order: -1, 0, 2 gives the first child, the node,
    // then the other two. The callbacks must not change the list, as the iterators stay in use.
    auto next = node.children().begin();
    const auto end = node.children().end();
    for (; next != end && (*next)->zOrder() < 0; ++next) child(*next);
    self();
    for (; next != end; ++next) child(*next);
}

}  // namespace

void SceneWalk::collectTasks(const Ref<Node>& node, std::vector<Due>& tasks) {
    if (node->behaviour_) {
        for (const Node::Task& task : node->behaviour_->tasks) tasks.push_back({node, task.action});
    }
    for (const auto& child : node->children_) collectTasks(child, tasks);
}

void SceneWalk::advance(const Ref<Node>& root, float seconds) {
    // Actions may add or remove nodes and tasks, which would upset a walk in progress. The
    // collected references also keep each node and action alive until the loop is over.
    std::vector<Due> tasks;
    collectTasks(root, tasks);
    for (const Due& due : tasks) {
        // An action run earlier in this loop may have stopped this one.
        if (due.action->isStopped() || !due.action->advance(*due.node, seconds)) continue;
        // Looks the task up again by its action, since the list may have changed while the action
        // ran.
        std::erase_if(due.node->behaviour_->tasks, [&](const Node::Task& task) { return task.action == due.action; });
    }
}

// Hidden nodes count too, as they do in `advance`.
float SceneWalk::idleTime(const Node& root) {
    float idle = std::numeric_limits<float>::infinity();
    if (root.behaviour_) {
        for (const Node::Task& task : root.behaviour_->tasks) idle = std::min(idle, task.action->idleTime());
    }
    for (const auto& child : root.children_) idle = std::min(idle, idleTime(*child));
    return idle;
}

void SceneWalk::draw(Node& root, DrawList& list, const Transform& toPixels) {
    drawNode(root, list, toPixels, 1);
}

void SceneWalk::drawNode(Node& node, DrawList& list, const Transform& parentToPixels, float passedOpacity) {
    if (!node.visible_) return;
    const Transform toPixels = parentToPixels * node.transform();
    // An opacity of 51 under a passed 0.5 gives 0.1. Without cascading, the children start again
    // from 1.
    const float opacity = passedOpacity * static_cast<float>(node.opacity_) / 255;
    const auto drawAll = [&] {
        inDrawingOrder(
            node, [&] { node.draw(list, toPixels, opacity); },
            [&](const Ref<Node>& child) { drawNode(*child, list, toPixels, node.cascadeOpacity_ ? opacity : 1); });
    };
    if (const auto clip = node.clipRect()) {
        list.clipped(toPixels.apply(*clip), drawAll);
    } else {
        drawAll();
    }
}

void SceneWalk::visitShown(const Ref<Node>& root, const Visitor& visit) {
    visitNode(root, visit, root->screenBox(), 1);
}

// `clip` is a copy, so narrowing it affects this node and its subtree but not its siblings. A node
// whose clip has become empty is still visited.
void SceneWalk::visitNode(const Ref<Node>& node, const Visitor& visit, Rect clip, float passedOpacity) {
    if (!node->visible_) return;
    if (const auto own = node->clipRect()) clip = clip.intersection(node->screenTransform().apply(*own));
    const float opacity = passedOpacity * static_cast<float>(node->opacity_) / 255;
    inDrawingOrder(
        *node, [&] { visit(node, clip, opacity); },
        [&](const Ref<Node>& child) { visitNode(child, visit, clip, node->cascadeOpacity_ ? opacity : 1); });
}

}  // namespace pixtarn

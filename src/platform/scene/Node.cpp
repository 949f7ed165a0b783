/*
 * Keeps the scene tree: boxes, children sorted by z-order, life-cycle phases, tasks and listeners.
 * A parent holds references to its children, while `parent_` is a plain pointer that has to be
 * cleared whenever the two separate. Attaching a child brings it to its parent's phase through the
 * hooks. Removing it runs the exit hooks, stops its tasks and parks it until releaseRemovedNodes,
 * so a node can remove itself in its own callback without being destroyed there.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/io/Immortal.h"

namespace pixtarn {
namespace {

int liveNodes = 0;

struct RemovedNodes {
    std::vector<Ref<Node>> nodes;
};

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // Another reference may let a child outlive its parent, and it must not point at a destroyed
    // node then.
    for (const auto& child : children_) child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

Node::Behaviour& Node::behaviour() {
    if (!behaviour_) behaviour_ = std::make_unique<Behaviour>();
    return *behaviour_;
}

// Geometry and look

Transform Node::transform() const {
    const Size size = contentSize();
    const Point pivot{anchor_.x * size.width, anchor_.y * size.height};
    const Point pivotInParent = positionUsesAnchor_ ? position_ : position_ + pivot;
    // A box of 100 by 50 with a centred anchor, scale 2 and position (200, 100) gets its corner at
    // (100, 50), so its centre stays at (200, 100). If the position does not use the anchor, the
    // pivot lies at (250, 125) and the corner at (150, 75).
    return {scaleX_, scaleY_, pivotInParent - Point{pivot.x * scaleX_, pivot.y * scaleY_}};
}

Transform Node::screenTransform() const {
    return parent_ ? parent_->screenTransform() * transform() : transform();
}

Rect Node::boundingBox() const {
    return transform().apply(Rect::of({}, contentSize()));
}

Rect Node::screenBox() const {
    return screenTransform().apply(Rect::of({}, contentSize()));
}

void Node::scaleToSize(Size size) {
    // An empty box has no scale that could reach the size, and dividing by zero must be avoided,
    // so the scale stays as it was.
    if (width() > 0 && height() > 0) setScale(size.width / width(), size.height / height());
}

void Node::place(Point boxPoint, Point target) {
    const Rect box = boundingBox();
    // Moving by the gap between the box point and the target works whether or not the position
    // uses the anchor.
    setPosition(position_ + target - Point{box.x + boxPoint.x * box.width, box.y + boxPoint.y * box.height});
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

// Tree

void Node::attach(Ref<Node> child) {
    // A child that comes from another parent is retired there first, which stops its tasks. One
    // without a parent keeps the tasks it was given beforehand.
    child->removeFromParent();
    insertByZOrder(child);
    // This comes last because the hooks may look at the parent or even remove the child again.
    child->advancePhaseTo(phase_);
}

void Node::insertByZOrder(Ref<Node> child) {
    child->parent_ = this;
    // The child goes behind its equals in the list: among z-orders 0, 0, 1 a new 0 lands at index
    // 2.
    const auto behind = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                         [](int zOrder, const Ref<Node>& other) { return zOrder < other->zOrder_; });
    children_.insert(behind, std::move(child));
}

Ref<Node> Node::extractFromParent() {
    // The node must have a parent; both callers check that first.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto entry =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
    // Taking the reference out before the erase keeps the node alive.
    Ref<Node> self = std::move(*entry);
    siblings.erase(entry);
    return self;
}

void Node::setZOrder(int zOrder) {
    if (zOrder == std::exchange(zOrder_, zOrder)) return;
    // The node changes its place without being retired, so no hook runs and its tasks go on. The
    // parent is saved first because extractFromParent clears `parent_`.
    if (Node* parent = parent_) parent->insertByZOrder(extractFromParent());
}

void Node::removeFromParent() {
    if (parent_) retire(extractFromParent());
}

void Node::removeAllChildren() {
    const auto leaving = std::exchange(children_, {});
    // All children are detached before the first exit hook runs, so a hook that removes a sibling
    // finds it without a parent and does nothing.
    for (const auto& child : leaving) child->parent_ = nullptr;
    for (const auto& child : leaving) retire(child);
}

void Node::retire(Ref<Node> node) {
    node->advancePhaseTo(Phase::Away);
    // Cleaning up after the hooks also stops any task that an exit hook has started.
    node->cleanUp();
    immortal<RemovedNodes>().nodes.push_back(std::move(node));
}

void releaseRemovedNodes() {
    auto& removed = immortal<RemovedNodes>().nodes;
    while (!removed.empty()) std::exchange(removed, {});  // A destructor may remove further nodes.
}

Node* Node::childByTag(int tag) const {
    const auto found =
        std::find_if(children_.begin(), children_.end(), [tag](auto& child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::advancePhaseTo(Phase target) {
    struct Step {
        Phase next;
        void (Node::*hook)();
    };
    // Indexed by the current phase, so the rows must follow the order of the Phase enum. From
    // Present to Away a node passes through Leaving, which calls onExitTransitionDidStart and then
    // onExit.
    static constexpr Step kStepFrom[] = {{Phase::Entering, &Node::onEnter},
                                         {Phase::Present, &Node::onEnterTransitionDidFinish},
                                         {Phase::Leaving, &Node::onExitTransitionDidStart},
                                         {Phase::Away, &Node::onExit}};
    while (phase_ != target) {
        const Step& step = kStepFrom[static_cast<int>(phase_)];
        phase_ = step.next;
        (this->*step.hook)();
        // A hook may add or remove children, so the loop runs over a copy and skips those that
        // have left. Children added meanwhile were already brought to this phase by attach.
        for (const auto& child : std::vector(children_)) {
            if (child->parent_ == this) child->advancePhaseTo(phase_);
        }
        if (phase_ != step.next) return;  // A hook took the node off its parent, which has seen it out already.
    }
}

// Time

void Node::cleanUp() {
    if (behaviour_) stopTasks([](const Task&) { return true; });
    for (const auto& child : children_) child->cleanUp();
}

void Node::stopTasks(const std::function<bool(const Task&)>& matches) {
    if (!behaviour_) return;
    std::erase_if(behaviour_->tasks, [&](const Task& task) {
        if (matches(task)) task.action->stop();
        // Tasks whose action had stopped earlier are dropped too, whether they match or not.
        return task.action->isStopped();
    });
}

void Node::runAction(Ref<Action> action) {
    behaviour().tasks.push_back({std::move(action), false, {}});
}

void Node::stopAllActions() {
    stopTasks([](const Task& task) { return !task.isTimer; });
}

bool Node::hasActions() const {
    return behaviour_ &&
           std::any_of(behaviour_->tasks.begin(), behaviour_->tasks.end(), [](auto& task) { return !task.isTimer; });
}

void Node::scheduleOnce(float delay, std::function<void()> callback, std::string_view name) {
    unschedule(name);
    behaviour().tasks.push_back(
        {action::sequence({action::delay(delay), action::call(std::move(callback))}), true, std::string(name)});
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> callback,
                    std::optional<float> firstDelay) {
    unschedule(name);
    behaviour().tasks.push_back(
        {action::every(firstDelay.value_or(interval), interval, std::move(callback)), true, std::string(name)});
}

void Node::unschedule(std::string_view name) {
    // Actions and nameless timers all carry an empty name, so matching it would stop every one of
    // them. It also means that nameless timers never replace each other.
    if (!name.empty()) stopTasks([name](const Task& task) { return task.name == name; });
}

// Events

void Node::setTouchListener(TouchListener listener) {
    // A new object is made each time, so a touch already claimed goes on with the listener it
    // began with.
    behaviour().touchListener = std::make_shared<TouchListener>(std::move(listener));
}

void Node::setKeyListener(std::function<void(KeyCode)> keyReleased) {
    behaviour().keyListener = std::move(keyReleased);
}

void Node::observe(std::string_view notification, NotificationCenter::Callback callback) {
    behaviour().subscriptions.push_back(NotificationCenter::addObserver(notification, std::move(callback)));
}

void Node::stopObserving() {
    behaviour().subscriptions.clear();
}

}  // namespace pixtarn

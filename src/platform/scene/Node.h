#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/NotificationCenter.h"
#include "platform/render/Texture.h"
#include "platform/scene/Action.h"
#include "platform/scene/Input.h"

namespace pixtarn {

class DrawList;

/// An element of the scene tree: a box in its parent's coordinates, with children, timers, actions and listeners.
/// Make nodes with their `create` factory or `std::make_shared`; everything here may be called from a constructor.
class Node : public ActionTarget {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Geometry

    [[nodiscard]] Point position() const final { return position_; }
    void setPosition(Point position) override { position_ = position; }
    [[nodiscard]] virtual Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    /// Both without the scale; `boundingBox` has it.
    [[nodiscard]] float width() const { return contentSize().width; }
    [[nodiscard]] float height() const { return contentSize().height; }

    /// The point, in fractions of the size, that the node scales about and that its position places.
    [[nodiscard]] Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    /// When off, as for layers, the position places the unscaled lower-left corner instead.
    void setPositionUsesAnchor(bool uses) { positionUsesAnchor_ = uses; }

    [[nodiscard]] float scaleX() const { return scaleX_; }
    [[nodiscard]] float scaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { scaleX_ = x, scaleY_ = y; }
    /// Scales width and height separately so that the node covers `size`.
    void scaleToSize(Size size);

    /// Moves the node so that a point of its present bounding box, such as `anchor::kTopLeft`, lies at `target`.
    void place(Point boxPoint, Point target);

    /// The scaled box in the parent's coordinates, and on the screen.
    [[nodiscard]] Rect boundingBox() const;
    [[nodiscard]] Rect screenBox() const;
    [[nodiscard]] Point toScreen(Point local) const { return screenTransform().apply(local); }
    [[nodiscard]] Point fromScreen(Point screen) const { return screenTransform().undo(screen); }

    // Look

    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    [[nodiscard]] bool isShown() const;

    /// 0 to 255. It reaches the children only where it is passed on.
    [[nodiscard]] int opacity() const final { return opacity_; }
    void setOpacity(int opacity) final;
    void setCascadeOpacity(bool passOn) { cascadeOpacity_ = passOn; }

    // Tree

    /// Adds a child and returns it, to be kept as a plain pointer. Equal z-orders draw in the order added; a negative
    /// one draws behind the parent.
    template <typename T>
    T* addChild(Ref<T> child) {
        T* added = child.get();
        attach(std::move(child));
        return added;
    }
    template <typename T>
    T* addChild(Ref<T> child, int zOrder) {
        child->setZOrder(zOrder);
        return addChild(std::move(child));
    }
    /// Adds a child with its position set.
    template <typename T>
    T* addChild(Ref<T> child, Point position) {
        child->setPosition(position);
        return addChild(std::move(child));
    }

    /// Ends the timers and actions of the node and its descendants. The node lives to the end of the frame.
    void removeFromParent();
    void removeAllChildren();

    [[nodiscard]] Node* parent() const { return parent_; }
    /// In drawing order.
    [[nodiscard]] const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first direct child with that tag, or null.
    [[nodiscard]] Node* childByTag(int tag) const;

    [[nodiscard]] int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    // Time. Timers and actions run only while the node is in the running scene; until then they wait.

    void runAction(Ref<Action> action);
    void stopAllActions();
    [[nodiscard]] bool hasActions() const;

    /// Calls back once after `delay` seconds; 0 is the next frame. A timer replaces an earlier one of the same name.
    void scheduleOnce(float delay, std::function<void()> callback, std::string_view name = {});
    /// Calls back every `interval` seconds with the time since the last call, first after `firstDelay` if given.
    void schedule(std::string_view name, float interval, std::function<void(float)> callback,
                  std::optional<float> firstDelay = {});
    void unschedule(std::string_view name);

    // Events. Listeners hear only while the node is shown in the running scene; observers hear as long as it lives.

    void setTouchListener(TouchListener listener);
    void setKeyListener(std::function<void(KeyCode)> keyReleased);
    void observe(std::string_view notification, NotificationCenter::Callback callback);
    void stopObserving();

    /// True from being entered until having left.
    [[nodiscard]] bool isRunning() const { return phase_ != Phase::Away; }

    [[nodiscard]] static int liveCount();

protected:
    // Each comes once and in this order whenever the node's scene runs. An override need not call these.
    virtual void onEnter() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExitTransitionDidStart() {}
    virtual void onExit() {}

    /// Adds the node's own look. `toPixels` maps its coordinates to the frame; `opacity` runs from 0 to 1.
    virtual void draw(DrawList& /*list*/, const Transform& /*toPixels*/, float /*opacity*/) {}
    /// The rectangle, in the node's coordinates, outside which it and its children neither show nor take touches.
    [[nodiscard]] virtual std::optional<Rect> clipRect() const { return std::nullopt; }
    /// A node that scrolls hears the touches that its descendants swallow, and the wheel.
    [[nodiscard]] virtual bool scrolls() const { return false; }
    virtual void wheelTurned(float /*notchesUp*/) {}

private:
    friend class SceneWalk;
    friend class SceneStack;
    friend class InputRouter;

    enum class Phase : std::uint8_t { Away, Entering, Present, Leaving };

    struct Task {
        Ref<Action> action;
        bool isTimer;
        std::string name;
    };

    /// What only few nodes have, kept apart so that a board's thousands of nodes stay small.
    struct Behaviour {
        std::vector<Task> tasks;
        Ref<TouchListener> touchListener;
        std::function<void(KeyCode)> keyListener;
        std::vector<Subscription> subscriptions;
    };

    void attach(Ref<Node> child);
    void insertByZOrder(Ref<Node> child);
    [[nodiscard]] Ref<Node> extractFromParent();
    void advancePhaseTo(Phase target);
    void cleanUp();
    static void retire(Ref<Node> node);
    void stopTasks(const std::function<bool(const Task&)>& matches);
    [[nodiscard]] Behaviour& behaviour();
    [[nodiscard]] Transform transform() const;
    [[nodiscard]] Transform screenTransform() const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::unique_ptr<Behaviour> behaviour_;
    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    std::uint8_t opacity_ = 255;
    Phase phase_ = Phase::Away;
    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool positionUsesAnchor_ = true;
};

/// Takes a node off its parent and clears the member that pointed at it, which may be null already.
template <typename T>
void removeAndForget(T*& node) {
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

/// Destroys the nodes that were taken off their parents. The frame loop calls it at the end of each frame.
void releaseRemovedNodes();

}  // namespace pixtarn

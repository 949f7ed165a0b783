#pragma once

#include <deque>

#include "platform/scene/Layer.h"

namespace pixtarn {

/// Follows a finger along one axis: tells a drag from a tap, and how fast it was moving when it let go.
class DragTracker {
public:
    void begin(float position);
    /// The way since the last call, or 0 while the touch may still be a tap.
    [[nodiscard]] float move(float position);
    [[nodiscard]] bool isDragging() const { return dragging_; }
    /// Design units a second.
    [[nodiscard]] float velocity() const;

private:
    struct Sample {
        double time;
        float position;
    };

    std::deque<Sample> recent_;
    float last_ = 0;
    bool dragging_ = false;
};

/// A window on taller content, moved by dragging, with inertia, and by the wheel. The offset is the height of the
/// content's lower edge in the view: 0 shows the end, `topOffset()` the top. Short content hangs from the top.
class ScrollView : public Layer {
public:
    explicit ScrollView(Size viewSize);
    [[nodiscard]] static Ref<ScrollView> create(Size viewSize);

    /// The parent of what scrolls.
    [[nodiscard]] Node& content() const { return *content_; }
    [[nodiscard]] float contentHeight() const { return content_->height(); }
    /// Keeps the distance from the top.
    void setContentHeight(float height);

    [[nodiscard]] Point contentOffset() const { return content_->position(); }
    /// Jumps there, as far as the content reaches.
    void setContentOffset(Point offset);
    [[nodiscard]] float topOffset() const { return height() - contentHeight(); }

    /// Lets a drag pull the content past its ends, from where it springs back.
    void setBounce(bool bounces) { bounces_ = bounces; }

protected:
    /// The offset was set, or the player tried to move it.
    virtual void didScroll() {}
    /// A touch that may become a tap has begun; it then ends as one, or does not.
    virtual void pressBegan(Point /*contentPoint*/) {}
    virtual void pressEnded(bool /*tapped*/) {}

    [[nodiscard]] std::optional<Rect> clipRect() const override { return Rect::of({}, contentSize()); }
    [[nodiscard]] bool scrolls() const override { return true; }
    void wheelTurned(float notchesUp) override;
    void onExit() override { stopGliding(); }

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(bool lifted);
    void endPress(bool tapped);
    [[nodiscard]] float clamped(float offset) const;
    void moveTo(float offset);
    void startGliding(float velocity);
    void glide(float seconds);
    void stopGliding();

    Node* content_;
    DragTracker drag_;
    float velocity_ = 0;
    bool pressed_ = false;
    bool bounces_ = false;
};

}  // namespace pixtarn

/*
 * Moves a content node up and down inside the view, by finger, glide or wheel. A touch starts as a
 * possible tap; once DragTracker sees it leave the slop, the press is ended and the content
 * follows the finger. On release a timer calls glide, which either coasts with friction or pulls
 * overshot content back to its end. Dragging, gliding and jumping all place the content through
 * moveTo, which is what tells subclasses through didScroll.
 */
#include "platform/widgets/ScrollView.h"

#include <cmath>

#include "platform/scene/Runtime.h"

namespace pixtarn {
namespace {

constexpr float kTapSlop = 30;
constexpr double kVelocityWindow = 0.1;

constexpr float kWheelStep = 300;
constexpr float kFriction = 3;  // The share of its speed that a glide would lose in a second at the present rate.
constexpr float kSpring = 14;
constexpr float kRestingSpeed = 40;
constexpr float kFastestFling = 24000;
constexpr float kCatchingSpeed = 300;  // A touch that stops a faster glide only catches the list.
constexpr std::string_view kGlideTimer = "glide";

}  // namespace

void DragTracker::begin(float position) {
    recent_ = {{Runtime::current().time(), position}};
    last_ = position;
    dragging_ = false;
}

float DragTracker::move(float position) {
    const double now = Runtime::current().time();
    recent_.push_back({now, position});
    while (now - recent_.front().time > kVelocityWindow) recent_.pop_front();

    // Once set, this stays true until the next begin, even if the finger returns to its start.
    // last_ stands still below the slop, so the first drag step covers the whole way: positions
    // 10, 25 and 35 after a start at 0 return 0, 0 and 35.
    dragging_ = dragging_ || std::abs(position - last_) > kTapSlop;
    return dragging_ ? position - std::exchange(last_, position) : 0;
}

float DragTracker::velocity() const {
    const double now = Runtime::current().time();
    // A finger that rested for longer than the window before lifting has no speed. The last test
    // also keeps the division below from a zero time span.
    if (!dragging_ || now - recent_.back().time > kVelocityWindow || now <= recent_.front().time) return 0;
    return (recent_.back().position - recent_.front().position) / static_cast<float>(now - recent_.front().time);
}

ScrollView::ScrollView(Size viewSize) : Layer(viewSize), content_(addChild(std::make_shared<Node>())) {
    content_->setContentSize({viewSize.width, 0});
    content_->setPosition({0, viewSize.height});
    setTouchListener({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch&) { touchEnded(true); },
        .cancelled = [this](const Touch&) { touchEnded(false); },
    });
}

Ref<ScrollView> ScrollView::create(Size viewSize) {
    return std::make_shared<ScrollView>(viewSize);
}

void ScrollView::setContentHeight(float height) {
    // In a view of 400, content of 1000 at its top has offset -600. Growing to 1500 gives -600 +
    // 1000 - 1500 = -1100, which is the new top.
    const float offset = contentOffset().y + contentHeight() - height;
    content_->setContentSize({width(), height});
    // This bypasses moveTo, so didScroll is not called and a subclass has to refresh what it shows
    // by itself.
    content_->setPosition({0, clamped(offset)});
}

void ScrollView::setContentOffset(Point offset) {
    stopGliding();
    moveTo(clamped(offset.y));
}

float ScrollView::clamped(float offset) const {
    // The outer max has to win: content of 100 in a view of 400 has a top offset of 300, and every
    // offset then becomes 300, which hangs it from the top.
    return std::max(topOffset(), std::min(offset, 0.0f));
}

void ScrollView::moveTo(float offset) {
    content_->setPosition({0, offset});
    didScroll();
}

void ScrollView::wheelTurned(float notchesUp) {
    setContentOffset({0, contentOffset().y - notchesUp * kWheelStep});
}

bool ScrollView::touchBegan(const Touch& touch) {
    // Has to be read before stopGliding sets the speed to zero.
    pressed_ = std::abs(velocity_) < kCatchingSpeed;
    stopGliding();
    drag_.begin(fromScreen(touch.location).y);
    if (pressed_) pressBegan(content_->fromScreen(touch.location));
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    const float way = drag_.move(fromScreen(touch.location).y);
    if (!drag_.isDragging()) return;
    endPress(false);
    Runtime::current().input().takeOverTouch(*this);

    const float offset = contentOffset().y;
    // Judged from the offset before this step. Content already past an end follows the finger at a
    // third of its way.
    const bool beyondEnd = offset != clamped(offset);
    moveTo(bounces_ ? offset + (beyondEnd ? way / 3 : way) : clamped(offset + way));
}

void ScrollView::touchEnded(bool lifted) {
    const float offset = contentOffset().y;
    // Even a touch that never became a drag restarts the glide if it caught the content past an
    // end, because touchBegan stopped the spring there.
    if (drag_.isDragging() || offset != clamped(offset)) startGliding(lifted ? drag_.velocity() : 0);
    endPress(lifted);
}

void ScrollView::endPress(bool tapped) {
    if (std::exchange(pressed_, false)) pressEnded(tapped);
}

void ScrollView::startGliding(float velocity) {
    velocity_ = std::clamp(velocity, -kFastestFling, kFastestFling);
    schedule(kGlideTimer, 0, [this](float seconds) { glide(seconds); });
}

void ScrollView::glide(float seconds) {
    const float offset = contentOffset().y;
    // Past an end only the spring acts, shrinking the overshoot exponentially. Within one unit the
    // code below takes over: the speed is zero by then, so it stops the timer and clamps the rest
    // away.
    if (const float overshoot = offset - clamped(offset); std::abs(overshoot) > 1) {
        velocity_ = 0;
        return moveTo(clamped(offset) + overshoot * std::exp(-kSpring * seconds));
    }
    const float next = offset + velocity_ * seconds;
    // The exponential makes the slowdown independent of the frame rate: two half steps lose as
    // much speed as one whole step.
    velocity_ *= std::exp(-kFriction * seconds);
    if (next != clamped(next) || std::abs(velocity_) < kRestingSpeed) stopGliding();
    moveTo(clamped(next));
}

void ScrollView::stopGliding() {
    velocity_ = 0;
    unschedule(kGlideTimer);
}

}  // namespace pixtarn

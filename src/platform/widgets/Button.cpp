/*
 * Turns the touches on a sprite into `TouchEvent`s for a single handler. The listener set by
 * `setSwallowTouches` sends each accepted touch through `report`, which changes the picture before
 * it calls the handler. `onClick` wraps its callback in such a handler, so it and `onTouch`
 * displace each other.
 */
#include "platform/widgets/Button.h"

namespace pixtarn {

Button::Button(const std::string& normalPath, std::string pressedPath)
    : Sprite(normalPath), normalPath_(normalPath), pressedPath_(std::move(pressedPath)) {
    // This also installs the listener, without which the button would hear no touches.
    setSwallowTouches(true);
}

Ref<Button> Button::create(const std::string& normalPath, std::string pressedPath) {
    return std::make_shared<Button>(normalPath, std::move(pressedPath));
}

void Button::onClick(std::function<void()> callback) {
    onTouch([callback = std::move(callback)](Button&, TouchEvent event) {
        if (event == TouchEvent::Ended && callback) callback();
    });
}

void Button::setSwallowTouches(bool swallows) {
    setTouchListener({
        .began =
            [this](const Touch& touch) {
                if (!isUnder(touch)) return false;
                report(TouchEvent::Began, true);
                return true;
            },
        .moved = [this](const Touch& touch) { report(TouchEvent::Moved, isUnder(touch)); },
        .ended =
            [this](const Touch& touch) { report(isUnder(touch) ? TouchEvent::Ended : TouchEvent::Cancelled, false); },
        .cancelled = [this](const Touch&) { report(TouchEvent::Cancelled, false); },
        .swallows = swallows,
    });
}

void Button::report(TouchEvent event, bool pressed) {
    // Without a pressed picture the image is left alone. Otherwise `setImage` also gives the
    // button the size of the picture shown.
    if (!pressedPath_.empty()) setImage(pressed ? pressedPath_ : normalPath_);
    // A copy, because the handler may replace itself.
    if (const Handler handler = handler_) handler(*this, event);
}

}  // namespace pixtarn

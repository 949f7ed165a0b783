#pragma once

#include "platform/scene/Sprite.h"

namespace pixtarn {

/// Ended is a lift over the button; a lift elsewhere is cancelled.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// A sprite that takes the touches that begin on it, and shows a second picture while the finger is over it.
class Button : public Sprite {
public:
    using Handler = std::function<void(Button& sender, TouchEvent event)>;

    Button(const std::string& normalPath, std::string pressedPath);
    [[nodiscard]] static Ref<Button> create(const std::string& normalPath, std::string pressedPath = {});

    /// Each replaces the handler. `onClick` hears only `TouchEvent::Ended`.
    void onTouch(Handler handler) { handler_ = std::move(handler); }
    void onClick(std::function<void()> callback);

    /// When off, the nodes behind the button get its touches as well.
    void setSwallowTouches(bool swallows);

private:
    [[nodiscard]] bool isUnder(const Touch& touch) const { return screenBox().contains(touch.location); }
    void report(TouchEvent event, bool pressed);

    std::string normalPath_;
    std::string pressedPath_;
    Handler handler_;
};

}  // namespace pixtarn

#pragma once

#include "platform/scene/Layer.h"

namespace pixtarn {

enum MouseTouchArea { MouseTouchAreaNone, MouseTouchAreaFill, MouseTouchAreaX, MouseTouchAreaMove };

/// The mouse pad: three bands under a pointer whose tip marks a cell. It is positioned by its centre and takes no
/// touches itself; the board moves it. "Global" points are in the parent's coordinates.
class MouseLayer : public ColorLayer {
public:
    MouseLayer();
    [[nodiscard]] static Ref<MouseLayer> createLayer();

    /// The band under a point of the parent. A line between two bands belongs to the upper one.
    [[nodiscard]] MouseTouchArea getTouchArea(Point point) const;
    [[nodiscard]] Rect getRect() const { return Rect::of(getGlobalLeftBottomPos(), contentSize()); }
    [[nodiscard]] Point getGlobalLeftBottomPos() const { return position() - contentSize().center(); }

    /// The pointer's tip.
    [[nodiscard]] Point getLocalTianXianPos() const { return {width() / 2, height()}; }
    [[nodiscard]] Point getGlobalTianXianPos() const { return position() + Point{0, height() / 2}; }
    void moveTipTo(Point tip) { setPosition(tip - Point{0, height() / 2}); }
};

}  // namespace pixtarn

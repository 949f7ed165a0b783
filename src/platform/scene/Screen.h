#pragma once

#include "platform/render/Geometry.h"

namespace pixtarn {

/// The visible area in design units. Its height is the design height; its width follows the screen's shape.
[[nodiscard]] Size visibleSize();
[[nodiscard]] constexpr Point visibleOrigin() {
    return {};
}
/// The visible area in device pixels.
[[nodiscard]] Size frameSize();

/// Fixes the visible area for a design resolution, by its height and the shape of the present frame.
void setDesignResolution(Size design);
void setFrameSize(Size pixels);

}  // namespace pixtarn

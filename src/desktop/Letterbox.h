#pragma once

#include <cmath>

#include "platform/render/Geometry.h"

namespace pixtarn {

/// The largest rectangle of whole pixels in the middle of the window that has the shape of the visible area.
[[nodiscard]] inline Rect letterbox(Size windowPixels, Size visible) {
    const float scale = std::min(windowPixels.width / visible.width, windowPixels.height / visible.height);
    const Size size{std::max(1.0f, std::round(visible.width * scale)),
                    std::max(1.0f, std::round(visible.height * scale))};
    return Rect::of(
        {std::floor((windowPixels.width - size.width) / 2), std::floor((windowPixels.height - size.height) / 2)}, size);
}

}  // namespace pixtarn

/*
 * Holds the frame size in pixels and the visible area in design units.
 */
#include "platform/scene/Screen.h"

namespace pixtarn {
namespace {

Size visibleArea;
Size framePixels;

}  // namespace

Size visibleSize() {
    return visibleArea;
}

Size frameSize() {
    return framePixels;
}

void setDesignResolution(Size design) {
    // A design height of 720 on a 1920 x 1080 frame gives 1280 x 720. The frame size must be set
    // first, with a height above zero; a later `setFrameSize` does not recompute this.
    visibleArea = {design.height * framePixels.width / framePixels.height, design.height};
}

void setFrameSize(Size pixels) {
    framePixels = pixels;
}

}  // namespace pixtarn

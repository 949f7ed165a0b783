/*
 * Keeps a state number that selects the picture from two parallel lists. A tap reaches
 * advanceState through the callback given to ButtonBase, which has already restored the normal
 * look.
 */
#include "ui/ImageSwitchButton.h"

#include <algorithm>

namespace pixtarn {

// An empty normalImages makes at(0) throw std::out_of_range.
ImageSwitchButton::ImageSwitchButton(Size size, Images normalImages, Images pressedImages, Handler switched)
    : ButtonBase(size, [this] { advanceState(); }),
      normalImages_(std::move(normalImages)),
      pressedImages_(std::move(pressedImages)),
      switched_(std::move(switched)),
      sprite_(addChild(createSprite(normalImages_.at(0)), size.center())) {}

Ref<ImageSwitchButton> ImageSwitchButton::createButton(Size size, Images normalImages, Images pressedImages,
                                                       Handler switched) {
    return std::make_shared<ImageSwitchButton>(size, std::move(normalImages), std::move(pressedImages),
                                               std::move(switched));
}

void ImageSwitchButton::setButtonIndex(int index) {
    // With three states, 5 becomes 2 and -1 becomes 0.
    state_ = std::clamp(index, 0, stateCount() - 1);
    showPressed(false);
}

void ImageSwitchButton::showPressed(bool pressed) {
    showImage(*sprite_, (pressed ? pressedImages_ : normalImages_).at(state_));
}

void ImageSwitchButton::advanceState() {
    // Kept because setButtonIndex overwrites state_. With three states, a tap in state 2 shows (2
    // + 1) % 3 = 0 and reports 2.
    const int oldState = state_;
    setButtonIndex((oldState + 1) % stateCount());
    if (switched_) switched_(oldState);
}

}  // namespace pixtarn

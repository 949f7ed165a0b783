/*
 * Shows one of two pictures, chosen by the pressed state that ButtonBase reports.
 */
#include "ui/ImageButton.h"

namespace pixtarn {

// The sprite reads the member normalImage_, not the moved-from parameter, so that member must stay
// declared before sprite_.
ImageButton::ImageButton(Size size, std::string normalImage, std::string pressedImage, Callback clicked)
    : ButtonBase(size, std::move(clicked)),
      normalImage_(std::move(normalImage)),
      pressedImage_(std::move(pressedImage)),
      sprite_(addChild(createSprite(normalImage_), size.center())) {}

Ref<ImageButton> ImageButton::createButton(Size size, std::string normalImage, std::string pressedImage,
                                           Callback clicked) {
    return std::make_shared<ImageButton>(size, std::move(normalImage), std::move(pressedImage), std::move(clicked));
}

void ImageButton::showPressed(bool pressed) {
    showImage(*sprite_, pressed ? pressedImage_ : normalImage_);
}

}  // namespace pixtarn

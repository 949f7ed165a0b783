/*
 * Draws a button as a nine-slice picture that is swapped while a finger is down. Touches arrive
 * through ButtonBase, which calls showPressed and then, on release, the callback. The text is
 * optional, and label_ stays null without it.
 */
#include "ui/Image9SpriteButton.h"

#include "services/ColorDef.h"
#include "services/Utility.h"

namespace pixtarn {

// The picture is made from the member normalImage_, as the parameter has been moved from by then.
// That works because normalImage_ is declared before back_ in the class.
Image9SpriteButton::Image9SpriteButton(Size size, std::string normalImage, std::string pressedImage,
                                       const std::string& text, Color textColor, Callback clicked)
    : ButtonBase(size, std::move(clicked)),
      normalImage_(std::move(normalImage)),
      pressedImage_(std::move(pressedImage)),
      back_(addChild(createNineSlice(normalImage_, size), size.center())) {
    if (!text.empty()) label_ = addChild(Label::create(text, 72, textColor), size.center());
}

Ref<Image9SpriteButton> Image9SpriteButton::createButton(Size size, std::string normalImage, std::string pressedImage,
                                                         const std::string& text, Color textColor, Callback clicked) {
    return std::make_shared<Image9SpriteButton>(size, std::move(normalImage), std::move(pressedImage), text, textColor,
                                                std::move(clicked));
}

Ref<Image9SpriteButton> Image9SpriteButton::createBlue(Size size, const std::string& text, Callback clicked) {
    return createButton(size, "blue-btn.png", "blue-btn-press.png", text, ColorDef::getBlue9SpriteButtonTextColor(),
                        std::move(clicked));
}

void Image9SpriteButton::reloadTheme() {
    // Sets the normal picture again, which makes showPressed work out its path anew.
    showPressed(false);
    if (label_) label_->setColor(ColorDef::getBlue9SpriteButtonTextColor());
}

void Image9SpriteButton::showPressed(bool pressed) {
    // Only the names are stored, and the path is looked up at every change.
    back_->setImage(getImagePathWidthName(pressed ? pressedImage_ : normalImage_));
}

}  // namespace pixtarn

/*
 * Shows a text button whose colours come from getter functions. It keeps the getters and not their
 * results, so recolouring the label is enough to pick up a changed palette.
 */
#include "ui/TextButton.h"

namespace pixtarn {

TextButton::TextButton(Size size, std::string text, ColorSource normalColor, ColorSource pressedColor, int fontSize,
                       Callback clicked, TextAlign align)
    : ButtonBase(size, std::move(clicked)),
      normalColor_(normalColor),
      pressedColor_(pressedColor),
      label_(addChild(Label::create(std::move(text), static_cast<float>(fontSize), normalColor()))) {
    // The anchor serves twice: it is the point of the label that is held, and its x is the
    // fraction of the button's width where that point goes. In a button 300 wide, right-aligned
    // text has its right edge at 300.
    const Point side = align == TextAlign::Center ? anchor::kCenter
                       : align == TextAlign::Left ? anchor::kLeft
                                                  : anchor::kRight;
    label_->setAlignment(align);
    label_->place(side, {side.x * size.width, size.height / 2});
}

Ref<TextButton> TextButton::createButton(Size size, std::string text, ColorSource normalColor, ColorSource pressedColor,
                                         int fontSize, Callback clicked, TextAlign align) {
    return std::make_shared<TextButton>(size, std::move(text), normalColor, pressedColor, fontSize, std::move(clicked),
                                        align);
}

void TextButton::setTextColor(ColorSource color) {
    normalColor_ = pressedColor_ = color;
    // Without this the new colour would not appear until the next change of the pressed state.
    showPressed(false);
}

void TextButton::showPressed(bool pressed) {
    label_->setColor(pressed ? pressedColor_() : normalColor_());
}

}  // namespace pixtarn

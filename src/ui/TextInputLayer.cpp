/*
 * Builds a text field from a background strip, an icon and an edit box that fills the rest of the
 * width.
 */
#include "ui/TextInputLayer.h"

#include "services/ColorDef.h"
#include "ui/Elements.h"

namespace pixtarn {

Ref<EditBox> createEditBox(Size size, const std::string& placeholder) {
    auto box = EditBox::create(size, 64, ColorDef::getTextInputColor());
    box->setPlaceholder(placeholder, ColorDef::getTextInputPlaceholderColor());
    return box;
}

// The icon is created from the member iconImage_, since the parameter has been moved from by then.
// This relies on iconImage_ being declared before icon_.
TextInputLayer::TextInputLayer(Size size, std::string iconImage, const std::string& placeholder)
    : LayerBaseAnchor(size),
      iconImage_(std::move(iconImage)),
      background_(addChild(ColorLayer::create(ColorDef::getTextInputBackColor(), size))),
      icon_(addChild(createSprite(iconImage_))) {
    constexpr float kIconMargin = 40;
    icon_->place(anchor::kLeft, {kIconMargin, size.height / 2});
    // Leaves the same margin on both sides of the icon. With a width of 1000 and an icon 60 wide,
    // the icon ends at 100 and the box takes the 860 from 140 to the right edge.
    const float boxWidth = size.width - kIconMargin - icon_->boundingBox().right();
    editBox_ = addChild(createEditBox({boxWidth, size.height / 2}, placeholder));
    editBox_->place(anchor::kRight, {size.width, size.height / 2});
}

Ref<TextInputLayer> TextInputLayer::createInput(Size size, std::string iconImage, const std::string& placeholder) {
    return std::make_shared<TextInputLayer>(size, std::move(iconImage), placeholder);
}

void TextInputLayer::setEditDelegate(EditBoxDelegate* delegate) {
    // A null keeps the delegate set before, so this cannot be used to remove one.
    if (delegate) editBox_->setDelegate(delegate);
}

void TextInputLayer::reloadTheme() {
    showImage(*icon_, iconImage_);
    background_->setColor(ColorDef::getTextInputBackColor());
    editBox_->setTextColor(ColorDef::getTextInputColor());
}

}  // namespace pixtarn

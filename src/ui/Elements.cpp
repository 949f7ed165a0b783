/*
 * Wraps the platform's sprites, labels and buttons for the screens. Image names pass through
 * getImagePathWidthName here, so callers give the bare file name. Both addTapArea overloads end in
 * the one that takes a frame.
 */
#include "ui/Elements.h"

#include "platform/scene/Layer.h"
#include "services/ColorDef.h"
#include "services/Utility.h"

namespace pixtarn {

Ref<Sprite> createSprite(const std::string& image) {
    return Sprite::create(getImagePathWidthName(image));
}

Ref<NineSliceSprite> createNineSlice(const std::string& image, Size size) {
    return NineSliceSprite::create(getImagePathWidthName(image), size);
}

void showImage(Sprite& sprite, const std::string& image) {
    sprite.setImage(getImagePathWidthName(image));
}

Ref<Label> createBoxedLabel(std::string text, float fontSize, Color color, Size box, TextAlign align) {
    auto label = Label::create(std::move(text), fontSize, color);
    label->setDimensions(box);
    label->setAlignment(align);
    return label;
}

Size naturalTextSize(std::string_view text, float fontSize) {
    return measureText(text, {.fontSize = fontSize});
}

Node* addSeparator(Node& parent, const Rect& frame) {
    return parent.addChild(ColorLayer::createAt(ColorDef::getMenuItemSeparatorColor(), frame));
}

Button* addTapArea(Node& parent, const Rect& frame, Callback clicked) {
    Button* area = parent.addChild(Button::create(getImagePathWidthName("transparent.png")), frame.center());
    // The picture is scaled to the frame, so its own size does not matter.
    area->scaleToSize(frame.size());
    // Without a callback the caller attaches its own handler to the returned button, as ButtonBase
    // does with onTouch.
    if (clicked) area->onClick(std::move(clicked));
    return area;
}

Button* addTapArea(Node& parent, Callback clicked) {
    // The size is read once, so the parent must have its final size before this call.
    return addTapArea(parent, Rect::of({}, parent.contentSize()), std::move(clicked));
}

}  // namespace pixtarn

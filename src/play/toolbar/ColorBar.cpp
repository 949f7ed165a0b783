/*
 * Builds one coloured layer with a tap area for each palette entry and keeps them in palette
 * order, so that an index means the same colour to the swatches and to `onPick`. A tap plays a
 * sound and reports its index, but does not move the frame; the owner does that with
 * `moveFrameTo`. Two frames lie on the same swatch, and one of them is visible at a time.
 */
#include "play/toolbar/ColorBar.h"

#include "services/AudioHelper.h"
#include "ui/Elements.h"

namespace pixtarn {
namespace {

constexpr float kSwatchGap = 20;

}  // namespace

ColorBar::ColorBar(float width, const std::vector<Color>& palette, const std::function<void(int)>& onPick)
    : Layer({width, kHeight}) {
    const auto count = static_cast<float>(palette.size());
    // Four colours on a width of 1320 get (1320 - 3 * 20) / 4 = 315 each. The floor of 1 keeps the
    // width positive when the gaps alone would fill the bar.
    const float swatchWidth = std::max((width - kSwatchGap * (count - 1)) / count, 1.0f);
    for (const Color color : palette) {
        const auto index = static_cast<int>(swatches_.size());
        const float left = static_cast<float>(index) * (swatchWidth + kSwatchGap);
        Node* swatch = addChild(ColorLayer::createAt(color, {left, 0, swatchWidth, kHeight}));
        Button* button = addTapArea(*swatch);
        button->setTag(index);
        button->onClick([onPick, index] {
            playSoundFile("btn");
            onPick(index);
        });
        swatches_.push_back(swatch);
    }

    colorFrame_ = addChild(createSprite("color-select.png"));
    greyFrame_ = addChild(createSprite("color-select-grey.png"));
    // Shrinks the frames for swatches narrower than 140, but never enlarges them.
    for (Node* frame : {colorFrame_, greyFrame_}) frame->setScale(std::min(1.0f, swatchWidth / kHeight));
    moveFrameTo(0);
}

bool ColorBar::moveFrameTo(int index) {
    if (index < 0 || index >= std::ssize(swatches_)) return false;
    for (Node* frame : {colorFrame_, greyFrame_}) frame->setPosition(swatches_[index]->boundingBox().center());
    setFrameGrey(false);
    return true;
}

void ColorBar::setFrameGrey(bool grey) {
    colorFrame_->setVisible(!grey);
    greyFrame_->setVisible(grey);
}

}  // namespace pixtarn

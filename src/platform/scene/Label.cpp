/*
 * Measures a text, turns it into a picture and places that in the label's box. Measuring waits
 * until a size is needed and rasterizing until a draw that meets the clip; both results are kept
 * until forgetLayout drops them. The colour is applied only when the picture is added to the list,
 * so changing it costs no new layout.
 */
#include "platform/scene/Label.h"

#include <cmath>

#include "platform/render/DrawList.h"

namespace pixtarn {

Label::Label(std::string text, float fontSize, Color color)
    : text_(std::move(text)), style_{.fontSize = fontSize}, color_(color) {
    setAnchor(anchor::kCenter);
}

Ref<Label> Label::create(std::string text, float fontSize, Color color) {
    return std::make_shared<Label>(std::move(text), fontSize, color);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    forgetLayout();
}

void Label::setFontSize(float fontSize) {
    style_.fontSize = fontSize;
    forgetLayout();
}

void Label::setBold(bool bold) {
    style_.bold = bold;
    forgetLayout();
}

void Label::setDimensions(Size box) {
    style_.wrapWidth = std::max(box.width, 0.0f);
    boxHeight_ = box.height;
    forgetLayout();
}

void Label::setAlignment(TextAlign horizontal, VerticalAlign vertical) {
    style_.align = horizontal;
    verticalAlign_ = vertical;
    forgetLayout();
}

void Label::forgetLayout() {
    textSize_.reset();
    raster_ = {};
    // Zero differs from any real drawing scale, which makes the next visible draw rasterize again.
    rasterScale_ = 0;
}

Size Label::textSize() const {
    if (!textSize_) textSize_ = measureText(text_, style_);
    return *textSize_;
}

Size Label::contentSize() const {
    if (style_.wrapWidth > 0 && boxHeight_ > 0) return {style_.wrapWidth, boxHeight_};
    return {textSize().width, boxHeight_ > 0 ? boxHeight_ : textSize().height};
}

void Label::draw(DrawList& list, const Transform& toPixels, float opacity) {
    const Size size = textSize();
    const float share = verticalAlign_ == VerticalAlign::Top ? 1 : verticalAlign_ == VerticalAlign::Center ? 0.5f : 0;
    // In a box 100 high, a text 40 high starts at 60 for top, 30 for centre and 0 for bottom. A
    // text 140 high aligned to the top starts at -40 and so sticks out below.
    const Rect box = toPixels.apply(Rect::of({0, (height() - size.height) * share}, size));
    if (box.intersection(list.clip()).empty()) return;

    if (rasterScale_ != toPixels.scaleY) {
        rasterScale_ = toPixels.scaleY;
        raster_ = rasterizeText(text_, style_, rasterScale_);
    }
    const Size pixels = raster_.picture.size();
    // The raster is made for the vertical scale alone. With scales of 3 across and 2 up, the
    // picture is widened by 1.5.
    const float stretch = toPixels.scaleX / toPixels.scaleY;
    list.addPicture({std::round(box.x) + raster_.offset.x * stretch,
                     std::round(box.top()) - raster_.offset.y - pixels.height, pixels.width * stretch, pixels.height},
                    raster_.picture, color_.faded(opacity));
}

}  // namespace pixtarn

#pragma once

#include <optional>
#include <string>

#include "platform/render/Text.h"
#include "platform/scene/Node.h"

namespace pixtarn {

enum class VerticalAlign { Top, Center, Bottom };

/// A text in the system font, positioned by its centre. Its size is that of the text unless dimensions are set.
/// An empty text is one line high. Text that outgrows its box is drawn beyond it, never cut.
class Label : public Node {
public:
    Label(std::string text, float fontSize, Color color);
    [[nodiscard]] static Ref<Label> create(std::string text, float fontSize, Color color = kWhite);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    [[nodiscard]] float fontSize() const { return style_.fontSize; }
    void setFontSize(float fontSize);
    [[nodiscard]] bool isBold() const { return style_.bold; }
    void setBold(bool bold);

    /// The text's box. The text wraps at its width; a width or height of 0 is left to the text.
    void setDimensions(Size box);
    /// Where the text stands in its box: at first left and top.
    void setAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Center);
    [[nodiscard]] TextAlign alignment() const { return style_.align; }

    [[nodiscard]] Size contentSize() const override;
    /// What the text needs, whatever the height of the box.
    [[nodiscard]] Size textSize() const;

protected:
    void draw(DrawList& list, const Transform& toPixels, float opacity) override;

private:
    void forgetLayout();

    std::string text_;
    TextStyle style_;
    Color color_;
    float boxHeight_ = 0;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    mutable std::optional<Size> textSize_;
    TextRaster raster_;
    float rasterScale_ = 0;
};

}  // namespace pixtarn

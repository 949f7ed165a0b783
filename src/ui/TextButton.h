#pragma once

#include <string>

#include "ui/ButtonBase.h"

namespace pixtarn {

/// A text that changes its colour while it is pressed.
class TextButton : public ButtonBase {
public:
    /// A getter of the palette, asked whenever the text is recoloured.
    using ColorSource = Color (*)();

    TextButton(Size size, std::string text, ColorSource normalColor, ColorSource pressedColor, int fontSize,
               Callback clicked, TextAlign align);
    [[nodiscard]] static Ref<TextButton> createButton(Size size, std::string text, ColorSource normalColor,
                                                      ColorSource pressedColor, int fontSize, Callback clicked,
                                                      TextAlign align = TextAlign::Center);

    void setText(std::string text) { label_->setText(std::move(text)); }
    void updateText(std::string text) { setText(std::move(text)); }
    /// For the normal and the pressed look alike.
    void setTextColor(ColorSource color);
    void reloadTheme() { showPressed(false); }

private:
    void showPressed(bool pressed) override;

    ColorSource normalColor_;
    ColorSource pressedColor_;
    Label* label_;
};

}  // namespace pixtarn

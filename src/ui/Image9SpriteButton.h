#pragma once

#include <string>

#include "ui/ButtonBase.h"

namespace pixtarn {

/// A picture stretched to the button's size, with an optional text on it.
class Image9SpriteButton : public ButtonBase {
public:
    Image9SpriteButton(Size size, std::string normalImage, std::string pressedImage, const std::string& text,
                       Color textColor, Callback clicked);
    [[nodiscard]] static Ref<Image9SpriteButton> createButton(Size size, std::string normalImage,
                                                              std::string pressedImage, const std::string& text,
                                                              Color textColor, Callback clicked);
    /// The usual blue one.
    [[nodiscard]] static Ref<Image9SpriteButton> createBlue(Size size, const std::string& text, Callback clicked);

    void reloadTheme();

private:
    void showPressed(bool pressed) override;

    std::string normalImage_;
    std::string pressedImage_;
    NineSliceSprite* back_;
    Label* label_ = nullptr;
};

}  // namespace pixtarn

#pragma once

#include <string>

#include "ui/ButtonBase.h"

namespace pixtarn {

/// A picture at its natural size, with another for the pressed look.
class ImageButton : public ButtonBase {
public:
    ImageButton(Size size, std::string normalImage, std::string pressedImage, Callback clicked);
    [[nodiscard]] static Ref<ImageButton> createButton(Size size, std::string normalImage, std::string pressedImage,
                                                       Callback clicked);

    [[nodiscard]] Sprite& sprite() const { return *sprite_; }
    void reloadTheme() { showPressed(false); }

protected:
    void showPressed(bool pressed) override;

private:
    std::string normalImage_;
    std::string pressedImage_;
    Sprite* sprite_;
};

}  // namespace pixtarn

#pragma once

#include <string>
#include <vector>

#include "ui/ButtonBase.h"

namespace pixtarn {

/// A picture that moves on to its next state with every tap, and reports the state that it has left.
class ImageSwitchButton : public ButtonBase {
public:
    using Images = std::vector<std::string>;
    using Handler = std::function<void(int oldState)>;

    /// Both lists have one image for each state, and there is at least one state.
    ImageSwitchButton(Size size, Images normalImages, Images pressedImages, Handler switched);
    [[nodiscard]] static Ref<ImageSwitchButton> createButton(Size size, Images normalImages, Images pressedImages,
                                                             Handler switched);

    /// Shows that state, or the nearest one, without reporting it.
    void setButtonIndex(int index);

private:
    void showPressed(bool pressed) override;
    void advanceState();
    [[nodiscard]] int stateCount() const { return static_cast<int>(normalImages_.size()); }

    Images normalImages_;
    Images pressedImages_;
    Handler switched_;
    Sprite* sprite_;
    int state_ = 0;
};

}  // namespace pixtarn

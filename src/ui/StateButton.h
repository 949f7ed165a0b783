#pragma once

#include <string>

#include "ui/ImageButton.h"

namespace pixtarn {

/// One of a group of radio buttons. It clicks and reports its tag as soon as it is touched, and stays selected until
/// its owner resets it.
class StateButton : public ImageButton {
public:
    using Handler = std::function<void(int tag)>;

    StateButton(int tag, Size size, std::string normalImage, std::string selectedImage, Handler selected);
    [[nodiscard]] static Ref<StateButton> createButton(int tag, Size size, std::string normalImage,
                                                       std::string selectedImage, Handler selected);

    /// What a touch does, without the sound.
    void selectSelf();
    /// These two only change the look.
    void setBtnStateToSelect() { setSelected(true); }
    void resetBtnStateToNormal() { setSelected(false); }
    [[nodiscard]] bool isSelected() const { return selected_; }

private:
    void touched(TouchEvent event) override;
    void setSelected(bool selected);

    int buttonTag_;
    Handler handler_;
    bool selected_ = false;
};

}  // namespace pixtarn

#pragma once

#include "ui/DialogBase.h"
#include "ui/Elements.h"

namespace pixtarn {

/// Covers a paused game. Its play button calls back and takes the cover away. It is positioned by its centre.
class PauseMaskLayer : public DialogBase {
public:
    PauseMaskLayer(Size size, Callback resumed);
    [[nodiscard]] static Ref<PauseMaskLayer> create(Size size, Callback resumed);

private:
    void buttonClicked();

    Callback resumed_;
};

}  // namespace pixtarn

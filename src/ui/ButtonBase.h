#pragma once

#include "ui/Elements.h"
#include "ui/LayerBase.h"

namespace pixtarn {

/// What the buttons share: a box that is positioned by its centre, with a tap area over its look.
class ButtonBase : public LayerBaseAnchor {
protected:
    ButtonBase(Size size, Callback clicked);

    /// By default the button looks pressed while a finger is down, and calls back when it is lifted over it.
    virtual void touched(TouchEvent event);
    virtual void showPressed(bool pressed) = 0;

private:
    Callback clicked_;
};

}  // namespace pixtarn

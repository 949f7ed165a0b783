#pragma once

#include "ui/DialogBase.h"

namespace pixtarn {

class ErrorShowLayerDelegate {
public:
    virtual void errorLayerWillClose() = 0;

protected:
    ~ErrorShowLayerDelegate() = default;
};

/// Points out the wrong cells of a board until the next tap. It is positioned by its centre, and starts out covering
/// the screen; the rectangles are in its own coordinates.
class ErrorShowLayer : public DialogBase {
public:
    ErrorShowLayer(bool tint, const Rect& workRect, const std::vector<Rect>& wrongCellRects);
    /// The grid is tinted blue, or else darkened so that the red dots stand out against any colour.
    [[nodiscard]] static Ref<ErrorShowLayer> createLayer(bool tint, const Rect& workRect,
                                                         const std::vector<Rect>& wrongCellRects);

    void setDelegate(ErrorShowLayerDelegate* delegate) { delegate_ = delegate; }
    void buttonClicked();

private:
    ErrorShowLayerDelegate* delegate_ = nullptr;
};

}  // namespace pixtarn

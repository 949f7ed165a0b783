/*
 * Lays one invisible tap area over the whole box and turns its touch events into the pressed look
 * and the click callback.
 */
#include "ui/ButtonBase.h"

namespace pixtarn {

ButtonBase::ButtonBase(Size size, Callback clicked) : LayerBaseAnchor(size), clicked_(std::move(clicked)) {
    Button* area = addTapArea(*this);
    // Raised above the default order, because subclasses add their pictures after this constructor
    // has run.
    area->setZOrder(1);
    area->onTouch([this](Button&, TouchEvent event) { touched(event); });
}

void ButtonBase::touched(TouchEvent event) {
    if (event == TouchEvent::Moved) return;
    showPressed(event == TouchEvent::Began);
    if (event == TouchEvent::Ended && clicked_) clicked_();
}

}  // namespace pixtarn

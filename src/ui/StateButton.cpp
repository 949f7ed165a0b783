/*
 * Implements a radio button that reacts as soon as a touch begins and hands its tag to a handler.
 * A touch sets the flag and the pressed look first and calls the handler last.
 */
#include "ui/StateButton.h"

#include "services/AudioHelper.h"

namespace pixtarn {

StateButton::StateButton(int tag, Size size, std::string normalImage, std::string selectedImage, Handler selected)
    : ImageButton(size, std::move(normalImage), std::move(selectedImage), {}),
      buttonTag_(tag),
      handler_(std::move(selected)) {}

Ref<StateButton> StateButton::createButton(int tag, Size size, std::string normalImage, std::string selectedImage,
                                           Handler selected) {
    return std::make_shared<StateButton>(tag, size, std::move(normalImage), std::move(selectedImage),
                                         std::move(selected));
}

void StateButton::selectSelf() {
    setSelected(true);
    // The button is already selected here, so a handler that resets the whole group has to spare
    // this one.
    if (handler_) handler_(buttonTag_);
}

void StateButton::touched(TouchEvent event) {
    // Later phases are dropped, so lifting or moving the finger neither repeats nor cancels the
    // selection.
    if (event != TouchEvent::Began) return;
    playSoundFile("btn");
    selectSelf();
}

void StateButton::setSelected(bool selected) {
    selected_ = selected;
    showPressed(selected);
}

}  // namespace pixtarn

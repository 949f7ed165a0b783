/*
 * Builds a question out of a DialogPanel on top of the dark modal mask and hands the answer to the
 * delegate together with the stored context. Both ways out play the click sound and take the
 * dialog off its parent. A null delegate is allowed, and the dialog then just closes.
 */
#include "ui/ConfirmLayer.h"

#include "services/AudioHelper.h"
#include "ui/DialogPanel.h"

namespace pixtarn {

ConfirmLayer::ConfirmLayer(const std::string& title, const std::string& message, const std::string& buttonText,
                           ConfirmLayerDelegate* delegate, Value context)
    : delegate_(delegate), context_(std::move(context)) {
    setTag(ModalLayerTag);
    DialogPanel* panel = addChild(DialogPanel::create());
    // The panel fills from its lower edge upwards, so the button goes in first and the title last.
    panel->addActionButton(buttonText, [this] { okButtonClicked(); });
    panel->addMessage(message);
    panel->addTitle(title);
    panel->addCloseButton([this] { exitDialog(); });
}

Ref<ConfirmLayer> ConfirmLayer::create(const std::string& title, const std::string& message,
                                       const std::string& buttonText, ConfirmLayerDelegate* delegate, Value context) {
    return std::make_shared<ConfirmLayer>(title, message, buttonText, delegate, std::move(context));
}

void ConfirmLayer::okButtonClicked() {
    playSoundFile("btn");
    if (delegate_) delegate_->didDialogOKClicked(context_);
    removeFromParent();
}

void ConfirmLayer::exitDialog() {
    playSoundFile("btn");
    removeFromParent();
    if (delegate_) delegate_->didDialogExitClicked(context_);
}

}  // namespace pixtarn

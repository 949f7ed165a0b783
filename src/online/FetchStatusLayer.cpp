/*
 * Switches between a message panel and a spinner panel that both exist from the start. showWaiting
 * and showMessage call hide first, so at most one of them is visible.
 */
#include "online/FetchStatusLayer.h"

#include "services/LocalizableUtil.h"

namespace pixtarn {

FetchStatusLayer::FetchStatusLayer()
    : errorPanel_(addChild(ErrorLayer::createLayer({}), contentSize().center())),
      waitPanel_(addChild(WaitLayer::createLayer({}))) {
    // Needs both panels, as hide touches each.
    showWaiting();
}

Ref<FetchStatusLayer> FetchStatusLayer::create() {
    return std::make_shared<FetchStatusLayer>();
}

void FetchStatusLayer::showWaiting(Point center) {
    hide();
    waitPanel_->setPosition(center);
    waitPanel_->setVisible(true);
}

void FetchStatusLayer::showMessage(std::string_view textKey) {
    hide();
    errorPanel_->setText(getLocalString(textKey));
    errorPanel_->setVisible(true);
}

void FetchStatusLayer::hide() {
    errorPanel_->setVisible(false);
    waitPanel_->setVisible(false);
}

}  // namespace pixtarn

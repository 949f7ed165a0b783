/*
 * Keeps the pages' requests in two places, a named timer while they wait and a task list once they
 * run, and supplies a common button and failure message.
 */
#include "online/OnlinePage.h"

#include "services/LocalizableUtil.h"
#include "ui/Image9SpriteButton.h"
#include "ui/InforNotifyLayer.h"

namespace pixtarn {

namespace {

constexpr std::string_view kRequestTimer = "request";

}  // namespace

void OnlinePage::requestAfter(float seconds, std::function<void()> start) {
    scheduleOnce(seconds, std::move(start), kRequestTimer);
}

// Both steps are needed: a request that still waits on the timer is not yet among the tasks.
void OnlinePage::cancelRequests() {
    unschedule(kRequestTimer);
    tasks_.cancelAll();
}

Node* OnlinePage::addWideButton(Node& parent, float top, std::string_view textKey, std::function<void()> clicked) {
    const Size size{parent.width() - 80, 176};
    Node* button = parent.addChild(Image9SpriteButton::createBlue(size, getLocalString(textKey), std::move(clicked)));
    button->place(anchor::kTop, {parent.width() / 2, top});
    return button;
}

void OnlinePage::toastFailure() {
    InforNotifyLayer::showText(getLocalString(kFailureText));
}

}  // namespace pixtarn

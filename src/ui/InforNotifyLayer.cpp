/*
 * Sizes a picture around a short text and runs one fade sequence on the whole layer. The static
 * showText makes a new toast for the running scene and has it removed at the end; the other one
 * can be called again and again on a toast that is kept.
 */
#include "ui/InforNotifyLayer.h"

#include <cmath>

#include "platform/scene/Runtime.h"
#include "services/ColorDef.h"
#include "services/Utility.h"
#include "ui/Elements.h"

namespace pixtarn {

namespace {

constexpr const char* kBackImage = "infor-notify-back.png";
constexpr float kFontSize = 70;
constexpr float kPadding = 30;
constexpr float kFadeSeconds = 0.4f;
constexpr float kStaySeconds = 1.2f;

}  // namespace

InforNotifyLayer::InforNotifyLayer()
    : back_(addChild(createNineSlice(kBackImage))),
      label_(addChild(createBoxedLabel({}, kFontSize, ColorDef::getNotifyLayerTextColor(), {}))),
      widthLimit_(std::trunc(visibleSize().width / 2)) {
    setZOrder(ToastLayerZOrder);
    // Lets the picture and the text fade together with the layer.
    setCascadeOpacity(true);
    setOpacity(0);
}

Ref<InforNotifyLayer> InforNotifyLayer::create() {
    return std::make_shared<InforNotifyLayer>();
}

void InforNotifyLayer::showText(const std::string& text) {
    // Without a running scene the text is dropped.
    if (Scene* scene = sceneStack().runningScene())
        scene->addChild(create())->showText(text, visibleSize().center(), true);
}

void InforNotifyLayer::showText(const std::string& text, Point center, bool removeWhenDone) {
    label_->setText(text);
    // A limit of 720 wraps a text that needs 900 at 720, while one that needs 500 gets 0 and keeps
    // its natural width.
    label_->setDimensions({naturalTextSize(text, kFontSize).width > widthLimit_ ? widthLimit_ : 0, 0});

    // Read after the wrapping is set, since that decides the label's height. The padding is the
    // total, 15 on each side.
    const Size size{label_->width() + kPadding, label_->height() + kPadding};
    setContentSize(size);
    place(anchor::kCenter, center);
    back_->setContentSize(size);
    back_->setPosition(size.center());
    label_->setPosition(size.center());

    // Otherwise the sequence of an earlier text would go on and fade out or remove the new one too
    // early.
    stopAllActions();
    runAction(action::sequence({action::fadeIn(kFadeSeconds), action::delay(kStaySeconds),
                                action::fadeOut(kFadeSeconds), action::call([this, removeWhenDone] {
                                    if (removeWhenDone) removeFromParent();
                                })}));
}

void InforNotifyLayer::reloadTheme() {
    back_->setImage(getImagePathWidthName(kBackImage));
}

}  // namespace pixtarn

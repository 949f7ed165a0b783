/*
 * Stacks three backgrounds and two labels and shows those that fit the count and the type.
 * `setNumber` clamps the count, chooses between number and reward, and ends in `updateUi`, which
 * derives every visibility from those two fields. A change in the reward ads runs the same path
 * with the unchanged count, so an offer can appear or vanish while the badge stands at 0.
 */
#include "play/toolbar/HintState.h"

#include "services/AdsUtil.h"
#include "services/ColorDef.h"
#include "services/Notifications.h"
#include "ui/Elements.h"

namespace pixtarn {

HintState::HintState() : ColorLayer(kTransparent) {
    advertisementBack_ = addChild(createSprite("adv-back.png"));
    enabledBack_ = addChild(createSprite("hint-enable-back.png"));
    disabledBack_ = addChild(createSprite("hint-disable-back.png"));

    const Size size = advertisementBack_->contentSize();
    setContentSize(size);
    advertisementBack_->setPosition(size.center());
    for (Node* back : {enabledBack_, disabledBack_}) back->place(anchor::kLeft, {0, size.height / 2});

    // Needs `enabledBack_` to be placed already, since the number takes over its position.
    numberLabel_ = addChild(Label::create("", 28, ColorDef::getHintNumberLabelColor()), enabledBack_->position());
    advertisementLabel_ = addChild(Label::create("Ad", 25, ColorDef::getCommonBlueColor()), size.center());

    observe(notification::kRewardAdsChanged, [this](const Value&) { rewardAdsChanged(); });
    updateUi();
}

Ref<HintState> HintState::createState() {
    return std::make_shared<HintState>();
}

void HintState::setNumber(int number) {
    number_ = std::max(number, 0);
    // The ads are asked about only at 0; with hints left, the badge keeps showing the number.
    const bool offersReward = number_ == 0 && AdsUtil::getInstance()->isRewardReady();
    type_ = offersReward ? HintStateTypeReward : HintStateTypeNumber;
    updateUi();
}

void HintState::updateUi() {
    const bool offersReward = type_ == HintStateTypeReward;
    advertisementBack_->setVisible(offersReward);
    advertisementLabel_->setVisible(offersReward);
    enabledBack_->setVisible(!offersReward && number_ > 0);
    disabledBack_->setVisible(!offersReward && number_ == 0);
    numberLabel_->setVisible(!offersReward);
    numberLabel_->setText(std::to_string(number_));
}

}  // namespace pixtarn

#pragma once

#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"

namespace pixtarn {

enum HintStateType { HintStateTypeNumber, HintStateTypeReward };

/// The badge on the hint button. It keeps the number of hints left, and once they are used up it invites the player to
/// watch a reward advertisement if one is ready.
class HintState : public ColorLayer {
public:
    static constexpr int kHintsPerGame = 3;

    HintState();
    [[nodiscard]] static Ref<HintState> createState();

    /// A number below 0 counts as 0.
    void setNumber(int number);
    [[nodiscard]] int getCurrentNumber() const { return number_; }
    [[nodiscard]] HintStateType getCurrentType() const { return type_; }

    void rewardAdsChanged() { setNumber(number_); }
    void updateUi();

private:
    int number_ = kHintsPerGame;
    HintStateType type_ = HintStateTypeNumber;
    Node* advertisementBack_ = nullptr;
    Node* enabledBack_ = nullptr;
    Node* disabledBack_ = nullptr;
    Label* numberLabel_ = nullptr;
    Label* advertisementLabel_ = nullptr;
};

}  // namespace pixtarn

/*
 * Builds a cover with a centred button that resumes the game and removes the cover.
 */
#include "play/screen/PauseMaskLayer.h"

#include "services/Utility.h"

namespace pixtarn {

PauseMaskLayer::PauseMaskLayer(Size size, Callback resumed) : resumed_(std::move(resumed)) {
    setPositionUsesAnchor(true);
    setContentSize(size);
    addChild(Button::create(getImagePathWidthName("play-big.png")), size.center())->onClick([this] {
        buttonClicked();
    });
}

Ref<PauseMaskLayer> PauseMaskLayer::create(Size size, Callback resumed) {
    return std::make_shared<PauseMaskLayer>(size, std::move(resumed));
}

void PauseMaskLayer::buttonClicked() {
    // Calls back first: removal may destroy this layer and the stored callback with it.
    if (resumed_) resumed_();
    removeFromParent();
}

}  // namespace pixtarn

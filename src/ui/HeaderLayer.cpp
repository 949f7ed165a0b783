/*
 * Lays out the bar with equal areas at both ends and the title between them. The back button gets
 * no handler here; the screen attaches one through backButton(). The right area starts hidden, and
 * both enable methods end in showRightButton, which shows it and sets the click handler. The
 * picture and the text on the right are kept in separate pointers but share that one button.
 */
#include "ui/HeaderLayer.h"

#include "services/AudioHelper.h"
#include "services/ColorDef.h"

namespace pixtarn {

namespace {

constexpr float kIconMargin = 60;
constexpr float kTextMargin = 40;

}  // namespace

HeaderLayer::HeaderLayer()
    : LayerBase({visibleSize().width, kHeight}),
      background_(addChild(ColorLayer::create(ColorDef::getMainPageHeaderBackColor(), contentSize()))) {
    Sprite* backIcon = addChild(createSprite("goback-btn.png"));
    // An icon 80 wide gives 80 + 2 * 60 = 200. The title loses that much at both ends, which keeps
    // it centred and clear of the buttons.
    const Size side{backIcon->width() + 2 * kIconMargin, kHeight};
    backIcon->setPosition(side.center());
    backButton_ = addTapArea(*this, Rect::of({}, side));
    titleLabel_ =
        addChild(createBoxedLabel("   ", 72, ColorDef::getHeaderTitleTextColor(), {width() - 2 * side.width, kHeight}),
                 contentSize().center());
    rightButton_ = addTapArea(*this, Rect::of({width() - side.width, 0}, side));
    rightButton_->setVisible(false);
}

Ref<HeaderLayer> HeaderLayer::create() {
    return std::make_shared<HeaderLayer>();
}

void HeaderLayer::enableRightButtonWith(const std::string& image, Callback clicked) {
    // The disable methods only hide the picture or text, so the old node is still a child and is
    // removed here before it is replaced.
    if (rightIcon_) rightIcon_->removeFromParent();
    rightIcon_ = addChild(createSprite(image), rightButton_->position());
    showRightButton(std::move(clicked));
}

void HeaderLayer::enableRightTextButtonWith(const std::string& text, Callback clicked) {
    if (rightLabel_) rightLabel_->removeFromParent();
    rightLabel_ = addChild(Label::create(text, 60, ColorDef::getCommonBlueColor()));
    rightLabel_->place(anchor::kRight, {width() - kTextMargin, kHeight / 2});

    const float neededWidth = rightLabel_->width() + kTextMargin;
    // The area only ever grows. If it is 200 wide, a text of 230 needs 230 + 40 = 270 and widens
    // it, while a text of 150 leaves it alone.
    if (rightButton_->boundingBox().width < neededWidth) {
        rightButton_->scaleToSize({neededWidth, kHeight});
        rightButton_->setPosition(rightLabel_->position());
    }
    showRightButton(std::move(clicked));
}

void HeaderLayer::disableRightButton() {
    rightButton_->setVisible(false);
    if (rightIcon_) rightIcon_->setVisible(false);
}

void HeaderLayer::disableRightTextButton() {
    rightButton_->setVisible(false);
    if (rightLabel_) rightLabel_->setVisible(false);
}

Point HeaderLayer::menuAnchor() const {
    // Follows the right button, so the result changes when a wide text has moved it.
    return position() + Point{rightButton_->position().x, 0};
}

void HeaderLayer::showRightButton(Callback clicked) {
    rightButton_->setVisible(true);
    rightButton_->onClick([clicked = std::move(clicked)] {
        // With an empty callback the button is shown, but a click makes no sound and does nothing.
        if (!clicked) return;
        playSoundFile("btn");
        clicked();
    });
}

}  // namespace pixtarn

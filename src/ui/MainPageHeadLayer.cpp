/*
 * Lays out the bar at a fixed height inside `content_` and scales that layer as a whole to fit the
 * screen. Taps go to the delegate, if there is one. Positions inside `content_` are unscaled, so
 * whatever is reported to the outside, the two rectangles and the menu's anchor, is first
 * multiplied by the scale.
 */
#include "ui/MainPageHeadLayer.h"

#include <cmath>

#include "services/AudioHelper.h"
#include "services/ColorDef.h"
#include "ui/ImageButton.h"

namespace pixtarn {

namespace {

/// The content is laid out for at least this width, and scaled down as a whole on a narrower screen.
constexpr float kFullWidth = 1440;
constexpr float kFullHeight = 180;
constexpr float kStatusFontSize = 62;
constexpr float kIconMargin = 60;
constexpr float kMenuButtonWidth = 144;
constexpr float kMenuButtonMargin = 3;
constexpr float kMenuAreaWidth = kMenuButtonWidth + 32;

}  // namespace

MainPageHeadLayer::MainPageHeadLayer(MainPageHeaderType type, MainPageHeadLayerDelegate* delegate)
    : delegate_(delegate) {
    // A width of 1080 gives a scale of 0.75 and a bar 135 high; from 1440 upwards the scale stays
    // 1 and the content widens instead.
    const float scale = std::min(1.0f, width() / kFullWidth);
    setContentSize({width(), kFullHeight * scale});
    background_ = addChild(ColorLayer::create(ColorDef::getMainPageHeaderBackColor(), contentSize()));
    content_ = addChild(Layer::createCentered({std::max(width(), kFullWidth), kFullHeight}), contentSize().center());
    // Must come before the areas are added, since they read the scale for their rectangles.
    content_->setScale(scale);
    if (type == MainPageHeaderTypeGoback) addBackArea();
    addMenuButton();
}

Ref<MainPageHeadLayer> MainPageHeadLayer::createHead(MainPageHeaderType type, MainPageHeadLayerDelegate* delegate) {
    return std::make_shared<MainPageHeadLayer>(type, delegate);
}

void MainPageHeadLayer::addBackArea() {
    Sprite* icon = content_->addChild(createSprite("goback-btn.png"));
    icon->place(anchor::kLeft, {kIconMargin, kFullHeight / 2});
    const float iconRight = icon->boundingBox().right();

    statusLabel_ = content_->addChild(createBoxedLabel({}, kStatusFontSize, ColorDef::getMainPageStatusTextColor(),
                                                       {width() / 2, kFullHeight}, TextAlign::Left));
    statusLabel_->place(anchor::kLeft, {iconRight + 15, kFullHeight / 2});

    // Leaves room for a status of four digits. The width is in unscaled content units, as the tap
    // area is a part of `content_`.
    const float areaWidth = iconRight + kIconMargin + std::trunc(naturalTextSize("9999", kStatusFontSize).width);
    addTapArea(*content_, Rect{0, 0, areaWidth, kFullHeight}, [this] {
        if (delegate_) delegate_->mainHeaderDelegateGoback();
    });
    // The same area in the bar's coordinates: 400 units at a scale of 0.75 are reported as 300.
    gobackRect_ = {0, 0, areaWidth * content_->scaleX(), height()};
}

void MainPageHeadLayer::addMenuButton() {
    menuButton_ = content_->addChild(ImageButton::createButton({kMenuButtonWidth, kFullHeight}, "menu-btn.png",
                                                               "menu-btn.png", [this] { menuBtnClicked(); }));
    menuButton_->place(anchor::kRight, {content_->width() - kMenuButtonMargin, kFullHeight / 2});
    // Wider than the button itself: 176 units against 144, or 132 in the bar at a scale of 0.75.
    const float areaWidth = kMenuAreaWidth * content_->scaleX();
    menuRect_ = {width() - areaWidth, 0, areaWidth, height()};
}

void MainPageHeadLayer::setLeftButtonLabel(std::string text) {
    // Without a back area there is no label, and the text is dropped.
    if (statusLabel_) statusLabel_->setText(std::move(text));
}

void MainPageHeadLayer::menuBtnClicked() {
    if (!delegate_) return;
    playSoundFile("btn");
    // The scaled content covers the bar exactly, so both share their lower-left corner, and
    // scaling the button's position is enough to convert it. Adding the bar's own position leads
    // to its parent.
    delegate_->mainHeaderDelegateMenu(position() + menuButton_->position() * content_->scaleX() - Point{30, 0});
}

void MainPageHeadLayer::rankBtnClicked() {
    if (delegate_) delegate_->mainHeaderDelegatePlayerRank();
}

void MainPageHeadLayer::checkBtnClicked() {
    if (delegate_) delegate_->mainHeaderDelegateCheckError();
}

}  // namespace pixtarn

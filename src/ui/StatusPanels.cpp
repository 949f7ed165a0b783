/*
 * Builds three panels for lists and pages: an error text, a spinner over a message, and a loading
 * strip. Each constructor creates its children first and then derives sizes and positions from
 * what they measure.
 */
#include "ui/StatusPanels.h"

#include "services/ColorDef.h"
#include "ui/Elements.h"
#include "ui/UxActivityIndicator.h"

namespace pixtarn {

namespace {

// The zero height leaves the height to the text, which lets ErrorLayer size itself from the label.
Ref<Label> createMessage(const std::string& text, float width) {
    return createBoxedLabel(text, 60, ColorDef::getSettingItemTextColor(), {width, 0});
}

}  // namespace

ErrorLayer::ErrorLayer(const std::string& text) : label_(addChild(createMessage(text, visibleSize().width / 2))) {
    constexpr float kPadding = 100;
    // The padding covers both sides together, so the centred text keeps 50 clear at each edge.
    setContentSize({label_->width() + kPadding, label_->height() + kPadding});
    label_->setPosition(contentSize().center());
}

Ref<ErrorLayer> ErrorLayer::createLayer(const std::string& text) {
    return std::make_shared<ErrorLayer>(text);
}

WaitLayer::WaitLayer(const std::string& text)
    : LayerBaseAnchor({visibleSize().width / 2, visibleSize().height / 3}),
      label_(addChild(createMessage(text, visibleSize().width))) {
    const Point center = contentSize().center();
    addChild(UxActivityIndicator::create(), center)->startAnimating();
    // Held by its top edge, a longer message grows downward, away from the spinner.
    label_->place(anchor::kTop, center - Point{0, 100});
}

Ref<WaitLayer> WaitLayer::createLayer(const std::string& text) {
    return std::make_shared<WaitLayer>(text);
}

LoadingLayer::LoadingLayer() : ColorLayer(ColorDef::getMainPageHeaderBackColor()) {
    Label* label = addChild(Label::create({}, 40, Color{255, 0, 0}));
    UxActivityIndicator* indicator = addChild(UxActivityIndicator::create());
    const Size spinner = indicator->getActivitySize();
    setContentSize({width(), std::max(label->height(), spinner.height) + 30});
    label->setPosition(contentSize().center());
    // The position is the spinner's centre, so half its width comes off too. With the label's box
    // at 500 and a spinner 60 wide, the centre is 460 and the gap 10. The label must be placed
    // before this.
    indicator->setPosition({label->boundingBox().x - 10 - spinner.width / 2, height() / 2});
    indicator->startAnimating();
}

Ref<LoadingLayer> LoadingLayer::create() {
    return std::make_shared<LoadingLayer>();
}

}  // namespace pixtarn

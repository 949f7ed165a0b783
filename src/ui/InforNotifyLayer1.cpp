/*
 * Shows a longer text in a modal box that scrolls when the text is too tall. A tap on the text or
 * beside it removes the layer. The label is measured first, since the box and the scroll view take
 * their sizes from it.
 */
#include "ui/InforNotifyLayer1.h"

#include <cmath>

#include "platform/widgets/ScrollView.h"
#include "services/ColorDef.h"
#include "ui/Elements.h"
#include "ui/Overlay.h"

namespace pixtarn {

InforNotifyLayer1::InforNotifyLayer1(const std::string& text) {
    constexpr float kPadding = 50;
    const auto close = [this] { removeFromParent(); };
    setTag(ModalLayerTag);
    makeModal(*this);
    addTapArea(*this, close);

    auto label = createBoxedLabel(text, 80, ColorDef::getNotifyLayerTextColor(), {std::trunc(width() * 3 / 5), 0},
                                  TextAlign::Left);
    // Measured before the label is moved into the view below.
    const Size textSize = label->contentSize();
    // On a layer 2000 high the view stops at 1000: a text of 400 gets a view of 400, and one of
    // 1500 scrolls.
    const Size viewSize{textSize.width, std::min(textSize.height, std::trunc(height() / 2))};
    addChild(createNineSlice("infor-notify-back.png", {viewSize.width + kPadding, viewSize.height + kPadding}),
             contentSize().center());

    ScrollView* view = addChild(ScrollView::create(viewSize));
    view->place(anchor::kCenter, contentSize().center());
    view->setBounce(true);
    // The content has the full height of the text, so centring the label in textSize fills it
    // exactly.
    view->setContentHeight(textSize.height);
    view->content().addChild(std::move(label), textSize.center());
    // The view keeps touches from the tap area behind it, so the text has one of its own.
    addTapArea(view->content(), Rect::of({}, textSize), close);
}

Ref<InforNotifyLayer1> InforNotifyLayer1::create(const std::string& text) {
    return std::make_shared<InforNotifyLayer1>(text);
}

}  // namespace pixtarn

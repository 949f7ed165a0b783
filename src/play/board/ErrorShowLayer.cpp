/*
 * Shades the grid and puts a red dot on each wrong cell, then closes itself at a tap after telling
 * the delegate.
 */
#include "play/board/ErrorShowLayer.h"

#include "ui/Elements.h"

namespace pixtarn {
namespace {

constexpr Color kTint{99, 174, 248, 60};
constexpr Color kShade{0, 0, 0, 120};
constexpr float kDotShare = 1.0f / 3;

}  // namespace

ErrorShowLayer::ErrorShowLayer(bool tint, const Rect& workRect, const std::vector<Rect>& wrongCellRects) {
    mask().setVisible(false);
    setPositionUsesAnchor(true);
    setPosition(visibleSize().center());

    addChild(ColorLayer::createAt(tint ? kTint : kShade, workRect));
    for (const Rect& cell : wrongCellRects) {
        Node* dot = addChild(createSprite("big-red-circle.png"), cell.center());
        // For a cell 60 wide and an image 40 wide the scale is 0.5, so the dot covers a third of
        // the cell. The check avoids a division by zero.
        if (dot->width() > 0) dot->setScale(cell.width * kDotShare / dot->width());
    }
    addTapArea(*this, [this] { buttonClicked(); });
}

Ref<ErrorShowLayer> ErrorShowLayer::createLayer(bool tint, const Rect& workRect,
                                                const std::vector<Rect>& wrongCellRects) {
    return std::make_shared<ErrorShowLayer>(tint, workRect, wrongCellRects);
}

void ErrorShowLayer::buttonClicked() {
    // The delegate is told first, because removal may release the last reference to this layer.
    if (delegate_) delegate_->errorLayerWillClose();
    removeFromParent();
}

}  // namespace pixtarn

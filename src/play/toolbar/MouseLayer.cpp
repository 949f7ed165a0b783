/*
 * Draws three icon bands under a thin pointer, and tells which band a point falls in. One table
 * gives both the drawing and the hit test, so the two agree. Its rectangles are measured from the
 * pad's lower left corner, which is why `getTouchArea` first subtracts that corner from the
 * parent's point.
 */
#include "play/toolbar/MouseLayer.h"

#include "ui/Elements.h"

namespace pixtarn {
namespace {

// The back fills the lower 450; the pointer takes the top 50 and so overlaps the back by 5.
constexpr Size kPadSize{200, 495};
constexpr Size kBackSize{200, 450};
constexpr Size kPointerSize{5, 50};
constexpr int kZOrder = 25;
constexpr Color kSeparatorColor{200, 200, 200};
constexpr float kSeparatorInset = 8;
constexpr float kSeparatorHeight = 3;

struct Band {
    MouseTouchArea area;
    Rect rect;
    const char* icon;
};

constexpr Band kBands[] = {
    {MouseTouchAreaFill, {0, 300, 200, 150}, "mouse-pad-block.png"},
    {MouseTouchAreaX, {0, 150, 200, 150}, "mouse-pad-x.png"},
    {MouseTouchAreaMove, {0, 0, 200, 150}, "mouse-pad-move.png"},
};

}  // namespace

MouseLayer::MouseLayer() : ColorLayer(kTransparent, kPadSize) {
    setPositionUsesAnchor(true);
    setZOrder(kZOrder);

    addChild(createNineSlice("mouse-pad-xian.png", kPointerSize))->place(anchor::kTop, getLocalTianXianPos());
    Node* back = addChild(createNineSlice("mouse-pad-back.png", kBackSize), kBackSize.center());
    for (const Band& band : kBands) {
        addChild(createSprite(band.icon), band.rect.center());
        // The lowest band ends at the pad's edge and needs no line.
        if (band.rect.y == 0) continue;
        back->addChild(ColorLayer::createAt(
            kSeparatorColor, {kSeparatorInset, band.rect.y, kBackSize.width - 2 * kSeparatorInset, kSeparatorHeight}));
    }
}

Ref<MouseLayer> MouseLayer::createLayer() {
    return std::make_shared<MouseLayer>();
}

MouseTouchArea MouseLayer::getTouchArea(Point point) const {
    // With the pad at {500, 600} the corner is {400, 352.5}, so the point {450, 700} becomes {50,
    // 347.5} and falls in the fill band.
    const Point local = point - getGlobalLeftBottomPos();
    for (const Band& band : kBands) {
        if (band.rect.contains(local)) return band.area;
    }
    return MouseTouchAreaNone;
}

}  // namespace pixtarn

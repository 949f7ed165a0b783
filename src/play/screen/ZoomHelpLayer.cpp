/*
 * Lays a shade over the play screen, puts the zoom explanation at the middle of the grid and, if
 * the free strip is high enough, adds a picture with advice on moving the grid. The constructor
 * builds everything once, and the layer keeps no state of its own. A tap removes it from its
 * parent.
 */
#include "play/screen/ZoomHelpLayer.h"

#include "services/ColorDef.h"
#include "services/LocalizableUtil.h"
#include "ui/Elements.h"

namespace pixtarn {
namespace {

constexpr Color kShade{0, 0, 0, 170};
constexpr float kAdviceGap = 25;
constexpr float kAdviceMargin = 30;

}  // namespace

ZoomHelpLayer::ZoomHelpLayer(const Rect& grid, const Rect& freeStrip) {
    addChild(ColorLayer::create(kShade));
    addTapArea(*this, [this] { removeFromParent(); })->setSwallowTouches(false);
    addChild(createBoxedLabel(getLocalString("FIRST_ZOOM_IN_SCALE_DESC"), 70, kWhite, {grid.width * 3 / 4, 0}),
             grid.center());
    addMoveAdvice(freeStrip);
}

Ref<ZoomHelpLayer> ZoomHelpLayer::create(const Rect& grid, const Rect& freeStrip) {
    return std::make_shared<ZoomHelpLayer>(grid, freeStrip);
}

void ZoomHelpLayer::addMoveAdvice(const Rect& strip) {
    auto picture = createSprite("zoom-in-help-move-h.png");
    // Tested before anything is added, so that a strip that is too low gets neither backing nor
    // text.
    if (picture->height() > strip.height) return;
    // The mistakes are counted in the same strip, and would show through the shade.
    addChild(ColorLayer::createAt(ColorDef::getSceneDefaultBackColor(), strip), -1);

    auto text = Label::create(getLocalString("FIRST_ZOOM_IN_MOVE_DESC_H"), 60);
    const float room = strip.width - picture->width() - kAdviceGap;
    if (const float widest = room - 2 * kAdviceMargin; text->width() > widest) text->setDimensions({widest, 0});

    // Centres picture, gap and text as one group. A text cut to `widest` leaves a margin of
    // exactly 30.
    const float margin = (room - text->width()) / 2;
    addChild(std::move(picture))->place(anchor::kLeft, {strip.x + margin, strip.center().y});
    addChild(std::move(text))->place(anchor::kRight, {strip.right() - margin, strip.center().y});
}

}  // namespace pixtarn

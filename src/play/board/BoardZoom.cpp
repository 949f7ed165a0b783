// The board's zoom steps, and the scrolling of the zoomed grid under its clips.

#include "play/board/BoardLayer.h"
#include "play/board/NumberLineLayer.h"
#include "play/board/SelectLayer.h"
#include "play/toolbar/ToolbarLayer.h"
#include "services/ColorDef.h"
#include "ui/Elements.h"

namespace pixtarn {
namespace {

/// Cells too small for a finger jump to a comfortable size at the first step.
constexpr float kSmallCell = 60;
constexpr float kComfortableCell = 90;
constexpr float kZoomGrowth = 20;
constexpr Size kStencilSize{10, 10};
constexpr float kStencilThreshold = 0.1f;

// The stencil decides what the clip lets through, so it must follow every change of the clip's
// size and stay centred on it.
void resizeClip(ClippingNode& clip, Size size) {
    clip.setContentSize(size);
    clip.stencil().scaleToSize(size);
    clip.stencil().setPosition(size.center());
}

Point fractionOf(Point point, Size size) {
    return {point.x / size.width, point.y / size.height};
}

}  // namespace

ClippingNode* BoardLayer::addClip(const Rect& frame) {
    auto clip = ClippingNode::create(createNineSlice("stencil.png", kStencilSize));
    clip->setAlphaThreshold(kStencilThreshold);
    resizeClip(*clip, frame.size());
    return addChild(std::move(clip), frame.origin());
}

Rect BoardLayer::getClipWorkBoardRect() const {
    return boardClip_ ? boardClip_->boundingBox() : Rect{};
}

// A cell side of 59 starts the steps at 90, a side of 60 at 80, and each later step adds 20. The
// cell side in `util_` must be final before this runs.
void BoardLayer::setScaleSizeArray() {
    float side = util_.cellSide() < kSmallCell ? kComfortableCell : util_.cellSide() + kZoomGrowth;
    for (float& size : zoomSizes_) {
        size = side;
        side += kZoomGrowth;
    }
}

void BoardLayer::zoomInAt(Point location) {
    const float nextSide = zoomSizes_[std::min(zoomIndex_ + 1, kZoomSteps - 1)];
    // The lines do not grow with the cells, so a spot's fractions of the old size would be a little off in the new.
    const Point spot = util_.zoomedPosition(toGrid(location), zoomScale(), nextSide / util_.cellSide());
    const Point fraction = fractionOf(spot, util_.gridSize(nextSide));
    scaleBig(fraction.x, fraction.y, location - position());
}

// Returns false without a puzzle or at the last step. The anchor is a fraction of the grid and the
// point is in board coordinates. That spot of the grid ends up at that point, unless the clamping
// in `alignWithGrid` shifts it.
bool BoardLayer::scaleBig(float anchorX, float anchorY, Point point) {
    if (!puzzle_ || zoomIndex_ == kZoomSteps - 1) return false;
    if (!isZoomed()) {
        // Only the first step narrows the clip. With x at 100, a total width of 1000 and a screen
        // 1050 wide, 50 are taken off the grid's width. The frame comes afterwards because it
        // takes the clip's size.
        const float beyondScreen = position().x + util_.totalSize.width - visibleSize().width;
        if (beyondScreen > 0) setClipWidth(util_.boardSize.width - beyondScreen);
        showClipLayerFrame();
    }
    ++zoomIndex_;
    applyZoom({anchorX, anchorY}, point - boardClip_->position());
    return true;
}

bool BoardLayer::scaleSmall() {
    if (!isZoomed()) return false;
    --zoomIndex_;
    // The full width has to be back before the middle is taken below, so that the middle is that
    // of the restored clip.
    if (!isZoomed()) {
        setClipWidth(util_.boardSize.width);
        hideClipLayerFrame();
    }
    const Point middle = boardClip_->contentSize().center();
    // The spot in the clip's middle stays there. With the grid at x -200 and 700 wide in a clip
    // 300 wide, the middle 150 is spot 350, a fraction of 0.5.
    applyZoom(fractionOf(middle - grid_->position(), grid_->contentSize()), middle);
    return true;
}

void BoardLayer::resetBoardSizeToOrginal() {
    if (!isZoomed() || !toolbar_ || toolbar_->toolbarType() != ToolbarTypeNormal) return;
    // From index 0 a single `scaleSmall` leaves the zoom, whatever the step was, and also restores
    // the clip and hides the frame.
    zoomIndex_ = 0;
    scaleSmall();
}

void BoardLayer::applyZoom(Point gridFraction, Point clipPoint) {
    const float side = isZoomed() ? zoomSizes_[zoomIndex_] : util_.cellSide();
    // The grid is resized before it is placed, because the fraction refers to its new size.
    // Aligning comes last, since panels and rulers copy the position that remains after clamping.
    grid_->scaleBoard(side);
    leftPanel_->scaleNote(side);
    topPanel_->scaleNote(side);
    for (NumberLineLayer* ruler : {leftRuler_, topRuler_}) {
        if (!ruler) continue;
        ruler->setVisible(isZoomed());
        ruler->layoutLayer(side);
    }
    grid_->place(gridFraction, clipPoint);
    alignWithGrid();
}

// A drag may overshoot: `alignWithGrid` pulls the grid back before the panels follow it.
void BoardLayer::moveBoard(Point delta) {
    if (!isZoomed()) return;
    grid_->setPosition(grid_->position() + delta);
    alignWithGrid();
}

// Both clips change together, so that the column clues end where the grid does. The floor of 1
// catches a width of zero or less.
void BoardLayer::setClipWidth(float width) {
    for (ClippingNode* clip : {boardClip_, topClip_}) resizeClip(*clip, {std::max(width, 1.0f), clip->height()});
}

void BoardLayer::showClipLayerFrame() {
    // An old frame can serve again only if the clip still has the same size.
    if (clipFrame_ && clipFrame_->contentSize() == boardClip_->contentSize()) {
        clipFrame_->setVisible(true);
        return;
    }
    if (clipFrame_) clipFrame_->removeFromParent();
    clipFrame_ = boardClip_->addChild(
        std::make_shared<FrameLayer>(boardClip_->contentSize(), ColorDef::getBoardFrameLineColor()));
}

void BoardLayer::hideClipLayerFrame() {
    if (clipFrame_) clipFrame_->setVisible(false);
}

void BoardLayer::correctBoardPosIfNeed() {
    const Point wanted = grid_->position();
    // In a clip 300 wide, a grid 500 wide keeps its x between -200 and 0, so no gap opens at
    // either side. The lower bound is applied last and wins if the grid is smaller than the clip.
    grid_->setPosition({std::max(std::min(wanted.x, 0.0f), boardClip_->width() - grid_->width()),
                        std::max(std::min(wanted.y, 0.0f), boardClip_->height() - grid_->height())});
}

void BoardLayer::alignWithGrid() {
    correctBoardPosIfNeed();
    moveLeftPanelByBoard();
    moveTopPanelByBoard();
    moveLeftLineByBoard();
    moveTopLineByBoard();
    // Row numbers give way to column numbers in the corner, where both rulers pass.
    if (leftRuler_ && topRuler_) leftRuler_->giveWayTo(*topRuler_);
}

// Row clues follow the grid only up and down, column clues only sideways, so both stay next to it.
void BoardLayer::moveLeftPanelByBoard() {
    leftPanel_->setPosition({0, grid_->position().y});
}

void BoardLayer::moveTopPanelByBoard() {
    topPanel_->setPosition({grid_->position().x, 0});
}

void BoardLayer::moveLeftLineByBoard() {
    if (leftRuler_) leftRuler_->setPosition({0, grid_->position().y});
}

void BoardLayer::moveTopLineByBoard() {
    if (topRuler_) topRuler_->setPosition({grid_->position().x, topRuler_->position().y});
}

}  // namespace pixtarn

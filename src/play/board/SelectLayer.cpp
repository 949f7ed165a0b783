/*
 * Builds a hollow frame from four solid bars along the inside of a layer's edges, and the
 * selection as such a frame around one cell.
 */
#include "play/board/SelectLayer.h"

#include "play/board/BoardUtil.h"

namespace pixtarn {
namespace {

constexpr Color kSelectColor{50, 74, 110};

}  // namespace

FrameLayer::FrameLayer(Size size, Color color) : Layer(size) {
    addChild(ColorLayer::createAt(color, {0, 0, kThickLine, size.height}));
    addChild(ColorLayer::createAt(color, {0, size.height - kThickLine, size.width, kThickLine}));
    addChild(ColorLayer::createAt(color, {size.width - kThickLine, 0, kThickLine, size.height}));
    addChild(ColorLayer::createAt(color, {0, 0, size.width, kThickLine}));
}

// The extra thick line lets each edge reach half a line past the cell.
SelectLayer::SelectLayer(float cellSide) : FrameLayer({cellSide + kThickLine, cellSide + kThickLine}, kSelectColor) {
    setPositionUsesAnchor(true);
}

}  // namespace pixtarn

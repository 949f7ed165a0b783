/*
 * Builds a strip of numbered markers along one side of a grid. The constructor creates one marker
 * for each block boundary and calls layoutLayer, which can be called again with another cell size
 * to resize the strip and move the existing markers. A marker's number is not stored, so its place
 * among the children is what ties it to its grid line.
 */
#include "play/board/NumberLineLayer.h"

#include <algorithm>

#include "platform/scene/Label.h"
#include "play/board/BoardUtil.h"
#include "ui/Elements.h"

namespace pixtarn {
namespace {

constexpr Size kMarkerSize{50, 50};
/// The markers stand just inside the grid's border.
constexpr float kDepth = kMarkerSize.width + kThickLine;
constexpr float kFontSize = 25;
constexpr Color kNumberColor{245, 245, 245};

}  // namespace

NumberLineLayer::NumberLineLayer(int count, float cell, NumLineType side) : count_(count), side_(side) {
    // Stops short of count, so a grid that ends on a block boundary gets no marker on its outer
    // edge.
    for (int number = kCellsPerBlock; number < count; number += kCellsPerBlock) {
        // The number is no child of the picture, so that it keeps its font size whatever the picture's size.
        Node* marker = addChild(Layer::createCentered(kMarkerSize));
        marker->addChild(createSprite("line-num-back.png"), kMarkerSize.center())->scaleToSize(kMarkerSize);
        marker->addChild(Label::create(std::to_string(number), kFontSize, kNumberColor), kMarkerSize.center());
    }
    layoutLayer(cell);
}

Ref<NumberLineLayer> NumberLineLayer::create(int count, float cell, NumLineType side) {
    return std::make_shared<NumberLineLayer>(count, cell, side);
}

void NumberLineLayer::layoutLayer(float cell) {
    const bool isLeft = side_ == NumLineTypeLeft;
    const float length = gridLength(count_, cell);
    setContentSize(isLeft ? Size{kDepth, length} : Size{length, kDepth});

    int number = 0;
    for (const Ref<Node>& marker : children()) {
        number += kCellsPerBlock;
        const float line = cellOffset(number, cell) - kThickLine / 2;
        // y grows upwards while rows count from the top, hence length - line on the left side.
        marker->setPosition(isLeft ? Point{kDepth - kMarkerSize.width / 2, length - line}
                                   : Point{line, kMarkerSize.height / 2});
    }
}

void NumberLineLayer::giveWayTo(const NumberLineLayer& other) {
    for (const Ref<Node>& marker : children()) {
        const Rect box = marker->screenBox();
        marker->setVisible(std::ranges::none_of(other.children(), [&](const Ref<Node>& theirs) {
            // Compared on the screen, because the two rulers are separate layers. Boxes that
            // merely touch do not count as meeting.
            const Rect shared = box.intersection(theirs->screenBox());
            return shared.width > 0 && shared.height > 0;
        }));
    }
}

}  // namespace pixtarn

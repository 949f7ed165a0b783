#include "play/screen/PlayLayout.h"

#include <cmath>

namespace pixtarn {
namespace {

constexpr float kTopMargin = 4;
/// Keeps the clues of the outer columns from running into the header's back arrow and menu icon.
constexpr float kHeaderClearance = 144;
constexpr float kStatusGap = 60;
/// Under the touch toolbar, for the finger that moves a zoomed grid. Full screen gives it to the board.
constexpr float kPanRoom = 350;

}  // namespace

Size PlayLayout::boardArea() const {
    return {screen.width, highestBoardTop() - boardAreaBottom()};
}

Rect PlayLayout::boardFrame(Size board) const {
    // The pad and the keys want more of the spare room below the board than the touch toolbar does.
    const float spare = boardAreaTop() - boardAreaBottom() - board.height;
    const float top = std::min(boardAreaTop() - spare / (type == ToolbarTypeNormal ? 2.0f : 3.0f), highestBoardTop());
    return Rect::of({std::trunc((screen.width - board.width) / 2), top - board.height}, board);
}

float PlayLayout::statusCenterY(const Rect& boardFrame) const {
    if (!isStatusAboveBoard()) return freeStrip(boardFrame).center().y;
    return std::min(boardFrame.top() + kStatusGap + statusHeight, screen.height) - statusHeight / 2;
}

Rect PlayLayout::freeStrip(const Rect& boardFrame) const {
    return {0, bannerReserve, screen.width, boardFrame.y - buttonStripHeight - bannerReserve};
}

float PlayLayout::boardAreaTop() const {
    return screen.height - kTopMargin - (isStatusAboveBoard() ? statusHeight : 0);
}

float PlayLayout::highestBoardTop() const {
    return std::min(boardAreaTop(), screen.height - kHeaderClearance);
}

float PlayLayout::controlsHeight() const {
    if (type == ToolbarTypeMouse) return mousePadHeight;
    if (type == ToolbarTypeKeyboard) return toolbarHeight;
    return buttonStripHeight + (fullScreen ? 0 : kPanRoom);
}

}  // namespace pixtarn

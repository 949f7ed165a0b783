#pragma once

#include "platform/render/Geometry.h"
#include "play/toolbar/ToolbarTypes.h"

namespace pixtarn {

/// How the play screen shares its height between the status row, the board, the controls and the banner.
struct PlayLayout {
    /// The room that the board may take.
    [[nodiscard]] Size boardArea() const;
    /// Where a board stands that was fitted into that room.
    [[nodiscard]] Rect boardFrame(Size board) const;
    /// The middle of the row with the mistakes and the clock.
    [[nodiscard]] float statusCenterY(const Rect& boardFrame) const;
    /// What is left between the toolbar's buttons and the banner.
    [[nodiscard]] Rect freeStrip(const Rect& boardFrame) const;

    Size screen;
    ToolbarType type;
    bool fullScreen;
    bool hasClock;
    float statusHeight;
    float buttonStripHeight;
    float toolbarHeight;
    float mousePadHeight;
    float bannerReserve;

private:
    [[nodiscard]] bool isStatusAboveBoard() const { return type != ToolbarTypeNormal || hasClock || fullScreen; }
    [[nodiscard]] float boardAreaTop() const;
    [[nodiscard]] float boardAreaBottom() const { return bannerReserve + controlsHeight(); }
    [[nodiscard]] float highestBoardTop() const;
    [[nodiscard]] float controlsHeight() const;
};

}  // namespace pixtarn

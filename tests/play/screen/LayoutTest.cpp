#include <gtest/gtest.h>

#include "play/screen/PlayLayout.h"

namespace pixtarn {
namespace {

TEST(PlayLayout, SharesTheHeightByToolbarType) {
    struct Case {
        ToolbarType type;
        bool fullScreen;
        bool hasClock;
        float boardHeight;
        float areaHeight;
        float boardBottom;
        float statusCenter;
    };
    constexpr Case kCases[] = {
        {ToolbarTypeNormal, false, false, 1400, 1760, 906, 426},     // The status lies under the toolbar.
        {ToolbarTypeNormal, false, false, 1760, 1760, 656, 301},     // The board stays clear of the header.
        {ToolbarTypeNormal, true, false, 1400, 2110, 681, 2191},     // Full screen puts the status on top,
        {ToolbarTypeNormal, false, true, 1400, 1760, 856, 2366},     // and so does a clock.
        {ToolbarTypeMouse, false, false, 1400, 1795, 911, 2421},     // A third of the spare room lies above.
        {ToolbarTypeKeyboard, true, false, 1440, 1700, 916, 2466},   // Full screen means nothing to the keys.
        {ToolbarTypeKeyboard, false, false, 1700, 1700, 716, 2510},  // The status stays on the screen.
    };
    for (const Case& each : kCases) {
        const PlayLayout layout{.screen = {1440, 2560},
                                .type = each.type,
                                .fullScreen = each.fullScreen,
                                .hasClock = each.hasClock,
                                .statusHeight = 100,
                                .buttonStripHeight = 180,
                                .toolbarHeight = 590,
                                .mousePadHeight = 495,
                                .bannerReserve = 126};
        const Rect frame = layout.boardFrame({1401, each.boardHeight});
        EXPECT_EQ(layout.boardArea().height, each.areaHeight);
        EXPECT_EQ(frame.x, 19);
        EXPECT_EQ(frame.y, each.boardBottom);
        EXPECT_EQ(layout.statusCenterY(frame), each.statusCenter);
    }
}

}  // namespace
}  // namespace pixtarn

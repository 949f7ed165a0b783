#pragma once

#include "play/toolbar/ToolbarTypes.h"

namespace pixtarn {

/// Hears everything that the player does on the toolbar.
class ToolbarDelegate {
public:
    virtual void toolbarHintClicked() = 0;
    /// The toolbar does not switch by itself: answer with `setType`.
    virtual void toolbarSwitchBarClicked(ToolbarType next) = 0;
    virtual void toolbarUndoClicked() = 0;
    virtual void checkButtonClicked() = 0;
    virtual void toolbarZoomOutClicked() = 0;
    /// The zoom tool was picked; the zoom itself comes with the next touch on the grid.
    virtual void toolbarZoomInClicked() = 0;
    /// `state` is 1 when full screen was on before the tap, and 0 when it was off.
    virtual void toolbarFullScreenClicked(int state) = 0;

    /// At the press of a move key, and repeatedly while it is held.
    virtual void toolBarMove(DirectionType direction) = 0;

    // A fill or X key reports its press, its repeats and its release. The small button in the middle of its pad
    // reports one repeat with `DirectionTypeInPlace`.
    virtual void toolBarBlockBegan(DirectionType direction) = 0;
    virtual void toolBarBlock(DirectionType direction) = 0;
    virtual void toolBarBlockEnd(DirectionType direction) = 0;
    virtual void toolBarXBegan(DirectionType direction) = 0;
    virtual void toolBarX(DirectionType direction) = 0;
    virtual void toolBarXEnd(DirectionType direction) = 0;

protected:
    ~ToolbarDelegate() = default;
};

}  // namespace pixtarn

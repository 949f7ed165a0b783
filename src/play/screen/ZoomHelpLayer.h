#pragma once

#include "platform/scene/Layer.h"

namespace pixtarn {

/// Explains zooming, the first time that the zoom tool is picked. A touch goes through to what lies below, and
/// lifting the finger takes the help away.
class ZoomHelpLayer : public Layer {
public:
    /// `freeStrip` is the room under the toolbar; the advice on moving the grid is left out when that is too low.
    ZoomHelpLayer(const Rect& grid, const Rect& freeStrip);
    [[nodiscard]] static Ref<ZoomHelpLayer> create(const Rect& grid, const Rect& freeStrip);

private:
    void addMoveAdvice(const Rect& strip);
};

}  // namespace pixtarn

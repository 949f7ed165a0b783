#pragma once

#include "platform/scene/Layer.h"

namespace pixtarn {

/// The base of the bars, positioned by its lower-left corner.
class LayerBase : public Layer {
public:
    using Layer::Layer;
};

/// A layer that is positioned by its centre.
class LayerBaseAnchor : public Layer {
public:
    explicit LayerBaseAnchor(Size size = visibleSize()) : Layer(size) { setPositionUsesAnchor(true); }
};

}  // namespace pixtarn

#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"

namespace pixtarn {

/// A box that groups other nodes. It starts at the visible size, is positioned by its lower-left corner and scales
/// about its centre.
class Layer : public Node {
public:
    explicit Layer(Size size = visibleSize());
    [[nodiscard]] static Ref<Layer> create(Size size = visibleSize());
    /// A layer that is positioned by its centre.
    [[nodiscard]] static Ref<Layer> createCentered(Size size);
};

/// A layer filled with one colour. The colour's alpha is the layer's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, Size size = visibleSize());
    [[nodiscard]] static Ref<ColorLayer> create(Color color, Size size = visibleSize());
    /// A layer that covers `frame` in its parent.
    [[nodiscard]] static Ref<ColorLayer> createAt(Color color, const Rect& frame);

    [[nodiscard]] Color color() const { return color_.withAlpha(static_cast<std::uint8_t>(opacity())); }
    void setColor(Color color);

protected:
    void draw(DrawList& list, const Transform& toPixels, float opacity) override;

private:
    Color color_;
};

/// Shows its children only where its stencil is. A stencil is a solid rectangle, so its bounding box, in the clipping
/// node's coordinates, is the clip; one that is no more opaque than the alpha threshold hides everything.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Ref<Node> stencil) : stencil_(std::move(stencil)) {}
    [[nodiscard]] static Ref<ClippingNode> create(Ref<Node> stencil);

    [[nodiscard]] Node& stencil() const { return *stencil_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

protected:
    [[nodiscard]] std::optional<Rect> clipRect() const override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 0;
};

/// The root of one screen's tree.
class Scene : public Node {
public:
    Scene();
    /// A scene that holds `layer`, or nothing when that is null.
    [[nodiscard]] static Ref<Scene> create(Ref<Node> layer = nullptr);
};

}  // namespace pixtarn

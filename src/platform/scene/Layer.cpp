/*
 * Builds the basic containers of the scene tree: groups, colour fills, rectangular clips and scene
 * roots. They take their geometry and children from Node and differ in how they are positioned,
 * what they draw and what they clip.
 */
#include "platform/scene/Layer.h"

#include "platform/render/DrawList.h"

namespace pixtarn {

Layer::Layer(Size size) {
    Node::setContentSize(size);
    setAnchor(anchor::kCenter);
    setPositionUsesAnchor(false);
}

Ref<Layer> Layer::create(Size size) {
    return std::make_shared<Layer>(size);
}

Ref<Layer> Layer::createCentered(Size size) {
    auto layer = create(size);
    layer->setPositionUsesAnchor(true);
    return layer;
}

ColorLayer::ColorLayer(Color color, Size size) : Layer(size) {
    setColor(color);
}

Ref<ColorLayer> ColorLayer::create(Color color, Size size) {
    return std::make_shared<ColorLayer>(color, size);
}

Ref<ColorLayer> ColorLayer::createAt(Color color, const Rect& frame) {
    auto layer = create(color, frame.size());
    // The origin can serve as the position because a layer from `create` is placed by its
    // lower-left corner.
    layer->setPosition(frame.origin());
    return layer;
}

void ColorLayer::setColor(Color color) {
    // Alpha lives in the opacity alone, so that it is not applied twice in draw: alpha 128 gives
    // an opaque colour and opacity 128.
    color_ = color.withAlpha(255);
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Transform& toPixels, float opacity) {
    list.addSolid(toPixels.apply(Rect::of({}, contentSize())), color_.faded(opacity));
}

Ref<ClippingNode> ClippingNode::create(Ref<Node> stencil) {
    return std::make_shared<ClippingNode>(std::move(stencil));
}

std::optional<Rect> ClippingNode::clipRect() const {
    // With a threshold of 0.5 the limit is 127.5, so opacity 127 hides the children and 128 shows
    // them. Hiding needs an empty rectangle, since no value at all would mean no clip.
    return static_cast<float>(stencil_->opacity()) > alphaThreshold_ * 255 ? stencil_->boundingBox() : Rect{};
}

Scene::Scene() {
    Node::setContentSize(visibleSize());
}

Ref<Scene> Scene::create(Ref<Node> layer) {
    auto scene = std::make_shared<Scene>();
    if (layer) scene->addChild(std::move(layer));
    return scene;
}

}  // namespace pixtarn

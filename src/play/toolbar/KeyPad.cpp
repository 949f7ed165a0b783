/*
 * Builds four keys along the edges of a cross, each a picture with an icon and a tap area. One
 * table drives all four, so direction, picture name and placement stay together. A touch swaps the
 * picture and then calls the press or release handler with the key's direction; repeating a held
 * key is left to the owner of the handlers.
 */
#include "play/toolbar/KeyPad.h"

#include "ui/Elements.h"

namespace pixtarn {
namespace {

/// The size that the keys' pictures are drawn for.
constexpr Size kCrossSize{450, 450};
constexpr float kIconInset = 20;
constexpr float kMarkIconScale = 0.72f;

// `outerEdge` serves both as the anchor of a picture and as the fraction of its parent's size at
// which that anchor is put. `inwards` is a unit step towards the middle of the cross.
struct Key {
    DirectionType direction;
    const char* name;
    Point outerEdge;
    Point inwards;
};

constexpr Key kKeys[] = {
    {DirectionTypeLeft, "left", anchor::kLeft, {1, 0}},
    {DirectionTypeUp, "top", anchor::kTop, {0, -1}},
    {DirectionTypeRight, "right", anchor::kRight, {-1, 0}},
    {DirectionTypeDown, "bottom", anchor::kBottom, {0, 1}},
};

Point outerEdgeOf(const Node& node, const Key& key) {
    return {node.width() * key.outerEdge.x, node.height() * key.outerEdge.y};
}

Ref<Sprite> createIcon(KeyPadKind kind, const Key& key) {
    if (kind == KeyPadKind::Move) return createSprite(std::string("arrow-") + key.name + ".png");
    auto icon = createSprite(kind == KeyPadKind::Fill ? "mouse-pad-block.png" : "mouse-pad-x.png");
    icon->setScale(kMarkIconScale);
    return icon;
}

std::string keyPicture(const Key& key, bool pressed) {
    return std::string("kb-") + key.name + (pressed ? "-select.png" : ".png");
}

}  // namespace

KeyPad::KeyPad(KeyPadKind kind, KeyHandler onPress, KeyHandler onRelease)
    : Layer({kSide, kSide}), onPress_(std::move(onPress)), onRelease_(std::move(onRelease)) {
    Node* cross = addChild(Layer::createCentered(kCrossSize), contentSize().center());
    // The keys are laid out in 450 units and shrunk as a whole, by 400 / 450, to fit `kSide`.
    cross->setScale(kSide / kCrossSize.width);

    for (const Key& key : kKeys) {
        Sprite* picture = cross->addChild(createSprite(keyPicture(key, false)));
        picture->place(key.outerEdge, outerEdgeOf(*cross, key));
        picture->addChild(createIcon(kind, key))
            ->place(key.outerEdge, outerEdgeOf(*picture, key) + key.inwards * kIconInset);

        Button* button = addTapArea(*picture);
        button->setTag(key.direction);
        button->onTouch([this, picture, key](Button&, TouchEvent event) {
            if (event == TouchEvent::Moved) return;
            // Every event other than `Moved` and `Began` counts as a release.
            const bool pressed = event == TouchEvent::Began;
            showImage(*picture, keyPicture(key, pressed));
            (pressed ? onPress_ : onRelease_)(key.direction);
        });
    }
}

}  // namespace pixtarn

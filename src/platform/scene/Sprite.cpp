/*
 * Turns pictures into rectangles for the draw list. A `Sprite` adds one that covers its content
 * size, and a new picture resets that size. A `NineSliceSprite` adds nine, cut by `slice` along
 * each axis, and keeps its size when the picture changes. Paths are loaded through one shared
 * cache.
 */
#include "platform/scene/Sprite.h"

#include <array>
#include <cmath>

#include "platform/io/Immortal.h"
#include "platform/render/DrawList.h"

namespace pixtarn {
namespace {

/// The four edges of the three slices along one axis, in the picture and in the sprite.
struct Slices {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// A picture length of 20 on a sprite length of 100 gives source edges 0, 9, 11, 20 and target
// edges 0, 9, 91, 100. On a sprite length of 9 the caps are halved to 4.5 each and the middle
// vanishes. A picture of 2 pixels or less has no caps and is stretched whole.
Slices slice(float pictureLength, float spriteLength) {
    constexpr float kStretched = 2;
    const float firstCap = std::max(0.0f, std::floor((pictureLength - kStretched) / 2));
    const float lastCap = std::max(0.0f, pictureLength - kStretched - firstCap);
    const float squeeze = firstCap + lastCap > spriteLength ? spriteLength / (firstCap + lastCap) : 1;
    return {{0, firstCap, pictureLength - lastCap, pictureLength},
            {0, firstCap * squeeze, spriteLength - lastCap * squeeze, spriteLength}};
}

}  // namespace

PictureCache& pictureCache() {
    return immortal<PictureCache>();
}

Sprite::Sprite(const std::string& path) : Sprite(pictureCache().load(path)) {
    // Set after the delegated constructor, because `setPicture` clears the path.
    imagePath_ = path;
}

Sprite::Sprite(Picture picture) {
    setAnchor(anchor::kCenter);
    setPicture(std::move(picture));
}

Ref<Sprite> Sprite::create(const std::string& path) {
    return std::make_shared<Sprite>(path);
}

Ref<Sprite> Sprite::create(Picture picture) {
    return std::make_shared<Sprite>(std::move(picture));
}

void Sprite::setImage(const std::string& path) {
    picture_ = pictureCache().load(path);
    imagePath_ = path;
    Node::setContentSize(picture_.size());
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    imagePath_.clear();
    Node::setContentSize(picture_.size());
}

// Each frame is followed by a delay, the last one too, so three frames at 0.1 seconds take 0.3.
// The steps hold copies of the pictures but a bare pointer to the sprite, which must outlive their
// running.
Ref<Action> Sprite::frameAnimation(const std::vector<Picture>& frames, float secondsPerFrame) {
    std::vector<Ref<Action>> steps;
    for (const Picture& frame : frames) {
        steps.push_back(action::call([this, frame] { setPicture(frame); }));
        steps.push_back(action::delay(secondsPerFrame));
    }
    return action::sequence(std::move(steps));
}

void Sprite::draw(DrawList& list, const Transform& toPixels, float opacity) {
    list.addPicture(toPixels.apply(Rect::of({}, contentSize())), picture_, kWhite.faded(opacity));
}

NineSliceSprite::NineSliceSprite(const std::string& path) {
    setAnchor(anchor::kCenter);
    setImage(path);
    // `setImage` leaves the size alone here, so the natural size is set once by hand.
    Node::setContentSize(picture_.size());
}

Ref<NineSliceSprite> NineSliceSprite::create(const std::string& path) {
    return std::make_shared<NineSliceSprite>(path);
}

Ref<NineSliceSprite> NineSliceSprite::create(const std::string& path, Size size) {
    auto sprite = create(path);
    sprite->setContentSize(size);
    return sprite;
}

void NineSliceSprite::setImage(const std::string& path) {
    picture_ = pictureCache().load(path);
    imagePath_ = path;
}

void NineSliceSprite::draw(DrawList& list, const Transform& toPixels, float opacity) {
    const Slices across = slice(picture_.size().width, width());
    const Slices down = slice(picture_.size().height, height());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{across.source[column], down.source[row],
                              across.source[column + 1] - across.source[column],
                              down.source[row + 1] - down.source[row]};
            // Rounded corner by corner, so that two slices agree on the edge between them.
            const auto corner = [&](int x, int y) {
                // Slices count down from the top while the node's y grows upwards. With a height
                // of 100 and a cap of 9, row 0 spans y from 91 to 100.
                const Point exact = toPixels.apply(Point{across.target[x], height() - down.target[y]});
                return Point{std::round(exact.x), std::round(exact.y)};
            };
            // The lower left corner lies on the edge below the row, hence `row + 1`.
            const Point low = corner(column, row + 1);
            const Point high = corner(column + 1, row);
            list.addPicture({low.x, low.y, high.x - low.x, high.y - low.y}, picture_.part(source),
                            kWhite.faded(opacity));
        }
    }
}

}  // namespace pixtarn

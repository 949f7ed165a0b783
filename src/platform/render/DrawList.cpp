#include "platform/render/DrawList.h"

#include <cmath>

namespace pixtarn {
namespace {

// Up to these lengths in pixels, equal things look equal wherever they lie. Longer ones must meet their neighbours.
constexpr float kThinSolid = 12;
constexpr float kSmallPicture = 200;
// Narrower pictures keep their exact place: half a pixel can make the difference between the clues "41" and "4 1".
constexpr float kTinyPicture = 8;

// Solids up to this many pixels ride along in an atlas batch; larger ones are cheaper without a texture.
constexpr float kLargestAtlasSolid = 128 * 128;
constexpr float kWhiteTexel = 4;

struct Span {
    float start;
    float length;
};

float nearestPixel(float position) {
    return std::floor(position + 0.5f);
}

Span byEdges(float start, float length) {
    const float first = nearestPixel(start);
    return {first, nearestPixel(start + length) - first};
}

Span snap(float start, float length, float evenUpTo) {
    if (length > evenUpTo) return byEdges(start, length);
    // Halves round down, so that a line of one and a half pixels stays clearly thinner than one of three.
    const float pixels = std::max(1.0f, std::floor(length + 0.45f));
    return {nearestPixel(start + (length - pixels) / 2), pixels};
}

Rect rectOf(Span across, Span up) {
    return {across.start, up.start, across.length, up.length};
}

Rect snap(const Rect& rect, float evenUpTo) {
    if (rect.empty()) return {};
    return rectOf(snap(rect.x, rect.width, evenUpTo), snap(rect.y, rect.height, evenUpTo));
}

}  // namespace

void DrawList::reset(Size frameSize) {
    clip_ = Rect::of({}, frameSize);
    quads_.clear();
    batches_.clear();
    crossFade_.reset();
}

Rect DrawList::snapEdges(const Rect& rect) {
    return rectOf(byEdges(rect.x, rect.width), byEdges(rect.y, rect.height));
}

void DrawList::addSolid(const Rect& rect, Color color) {
    const Rect shown = snap(rect, kThinSolid).intersection(clip_);
    if (shown.empty() || color.a == 0) return;

    Quad quad{shown.x, shown.y, shown.right(), shown.top(), 0, 0, 0, 0, color.premultiplied()};
    const Texture* last = batches_.empty() ? nullptr : batches_.back().texture.get();
    if (last && last->isAtlas() && shown.width * shown.height <= kLargestAtlasSolid) {
        quad.uLeft = quad.uRight = kWhiteTexel / static_cast<float>(last->width());
        quad.vBottom = quad.vTop = kWhiteTexel / static_cast<float>(last->height());
        append(batches_.back().texture, quad);
    } else {
        append(nullptr, quad);
    }
}

void DrawList::addPicture(const Rect& rect, const Picture& picture, Color tint) {
    Rect snapped = snap(rect, kSmallPicture);
    if (rect.width < kTinyPicture && rect.width != std::floor(rect.width))
        snapped.x = rect.x, snapped.width = rect.width;
    const Rect shown = snapped.intersection(clip_);
    if (shown.empty() || tint.a == 0 || !picture.texture) return;

    const Rect& region = picture.region;
    const auto u = [&](float x) {
        return (region.x + (x - snapped.x) / snapped.width * region.width) /
               static_cast<float>(picture.texture->width());
    };
    const auto v = [&](float y) {
        return (region.y + (snapped.top() - y) / snapped.height * region.height) /
               static_cast<float>(picture.texture->height());
    };
    append(picture.texture, {shown.x, shown.y, shown.right(), shown.top(), u(shown.x), v(shown.y), u(shown.right()),
                             v(shown.top()), tint.premultiplied()});
}

void DrawList::append(const Ref<Texture>& texture, const Quad& quad) {
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, 0});
    ++batches_.back().quadCount;
    quads_.push_back(quad);
}

void DrawList::beginCrossFade(float earlierOpacity) {
    crossFade_ = {batches_.size(), earlierOpacity};
    batches_.push_back({});
}

}  // namespace pixtarn

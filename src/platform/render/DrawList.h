#pragma once

#include <optional>
#include <vector>

#include "platform/render/Texture.h"

namespace pixtarn {

/// One frame as plain data: clipped, pixel-snapped quads in drawing order, grouped into batches of one texture.
/// All rectangles are in pixels from the lower-left corner. Equal lists give equal frames, which is how the host
/// knows that there is nothing to redraw.
class DrawList {
public:
    struct Quad {
        float left, bottom, right, top;
        float uLeft, vBottom, uRight, vTop;
        Color color;  ///< Premultiplied.

        bool operator==(const Quad&) const = default;
    };

    struct Batch {
        Ref<Texture> texture;  ///< Null for solid colour.
        std::size_t quadCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// What was drawn before `firstBatch` is laid over the finished frame once more, at `opacity`.
    struct CrossFade {
        std::size_t firstBatch;
        float opacity;

        bool operator==(const CrossFade&) const = default;
    };

    /// Starts a new frame, keeping the memory of the last.
    void reset(Size frameSize);

    /// Thin rectangles get the same whole thickness wherever they lie, and at least one pixel.
    void addSolid(const Rect& rect, Color color);
    void addPicture(const Rect& rect, const Picture& picture, Color tint);
    void beginCrossFade(float earlierOpacity);

    [[nodiscard]] const Rect& clip() const { return clip_; }
    /// Narrows the clip while `draw` runs.
    template <typename Draw>
    void clipped(const Rect& rect, Draw&& draw) {
        const Rect outer = std::exchange(clip_, clip_.intersection(snapEdges(rect)));
        if (!clip_.empty()) draw();
        clip_ = outer;
    }

    [[nodiscard]] const std::vector<Quad>& quads() const { return quads_; }
    [[nodiscard]] const std::vector<Batch>& batches() const { return batches_; }
    [[nodiscard]] const std::optional<CrossFade>& crossFade() const { return crossFade_; }

    bool operator==(const DrawList&) const = default;

private:
    [[nodiscard]] static Rect snapEdges(const Rect& rect);
    void append(const Ref<Texture>& texture, const Quad& quad);

    Rect clip_;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    std::optional<CrossFade> crossFade_;
};

}  // namespace pixtarn

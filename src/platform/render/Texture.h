#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/Image.h"

namespace pixtarn {

/// Shared ownership, as every `create…` factory hands it out.
template <typename T>
using Ref = std::shared_ptr<T>;

/// Pixels on their way to the graphics card. They wait here until the renderer first draws the texture,
/// so scenes can be built and played without a GL context.
class Texture {
public:
    struct Patch {
        int x;
        int y;
        Image pixels;
    };

    /// The most mipmap levels that a texture has; the last is a sixteenth of the size.
    static constexpr int kMaxLevels = 5;

    Texture(int width, int height, int levels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Puts pixels with their top-left corner at (x, y).
    void write(int x, int y, Image pixels) { patches_.push_back({x, y, std::move(pixels)}); }
    [[nodiscard]] std::vector<Patch> takePatches() { return std::exchange(patches_, {}); }

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] int levels() const { return levels_; }

    /// An atlas is white in its top-left corner, so that solid rectangles can join its batch.
    [[nodiscard]] bool isAtlas() const { return isAtlas_; }
    void markAsAtlas() { isAtlas_ = true; }

    [[nodiscard]] static int liveCount();

private:
    int width_;
    int height_;
    int levels_;
    bool isAtlas_ = false;
    std::vector<Patch> patches_;
};

/// A rectangle of a texture, drawn at one design unit per texel. Without a texture it has a size but shows nothing.
struct Picture {
    Ref<Texture> texture;
    Rect region;  ///< In texels from the texture's top-left corner.

    /// A picture with a texture of its own. One that is only ever drawn pixel for pixel needs a single level.
    [[nodiscard]] static Picture fromImage(Image image, int maxLevels = Texture::kMaxLevels);

    [[nodiscard]] Size size() const { return region.size(); }
    /// The part at `rect`, measured from this picture's top-left corner.
    [[nodiscard]] Picture part(const Rect& rect) const { return {texture, rect.movedBy(region.origin())}; }
};

}  // namespace pixtarn

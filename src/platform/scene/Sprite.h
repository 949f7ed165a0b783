#pragma once

#include <string>
#include <vector>

#include "platform/render/PictureCache.h"
#include "platform/scene/Node.h"

namespace pixtarn {

/// The cache that sprites load their pictures through.
[[nodiscard]] PictureCache& pictureCache();

/// A picture at its natural size, positioned by its centre. A path is relative to the assets, or absolute.
/// A missing picture gives an empty sprite, never null. Neighbouring sprites of one texture are drawn as one batch.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& path);
    explicit Sprite(Picture picture);
    [[nodiscard]] static Ref<Sprite> create(const std::string& path);
    [[nodiscard]] static Ref<Sprite> create(Picture picture);

    /// Both also give the sprite the new picture's size.
    void setImage(const std::string& path);
    void setPicture(Picture picture);
    /// Empty unless the picture came from a file.
    [[nodiscard]] const std::string& imagePath() const { return imagePath_; }

    /// An action for this sprite that shows the frames one after the other.
    [[nodiscard]] Ref<Action> frameAnimation(const std::vector<Picture>& frames, float secondsPerFrame);

protected:
    void draw(DrawList& list, const Transform& toPixels, float opacity) override;

private:
    std::string imagePath_;
    Picture picture_;
};

/// A picture that fills its content size by stretching the 2 x 2 pixels at its centre, so that corners and edges keep
/// their shape. It is positioned by its centre.
class NineSliceSprite : public Node {
public:
    explicit NineSliceSprite(const std::string& path);
    [[nodiscard]] static Ref<NineSliceSprite> create(const std::string& path);
    [[nodiscard]] static Ref<NineSliceSprite> create(const std::string& path, Size size);

    /// Keeps the size.
    void setImage(const std::string& path);
    [[nodiscard]] const std::string& imagePath() const { return imagePath_; }

protected:
    void draw(DrawList& list, const Transform& toPixels, float opacity) override;

private:
    std::string imagePath_;
    Picture picture_;
};

}  // namespace pixtarn

#pragma once

#include <string>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace pixtarn {

/// Loads pictures by path. Small assets share one atlas texture, so that a board's digits and marks are one batch.
class PictureCache {
public:
    /// A relative path names an asset, which is read once. An absolute path names a file that may change, such as a
    /// thumbnail, and is read each time. A missing or damaged file logs one line and gives an empty picture.
    [[nodiscard]] Picture load(const std::string& path);

    /// Makes the frames that a sheet's property list names known to `frame`. Its picture is the ".png" beside it.
    void loadSheet(const std::string& listPath);
    [[nodiscard]] Picture frame(const std::string& name) const;

private:
    [[nodiscard]] Picture loadAsset(const std::string& path);
    [[nodiscard]] std::optional<Picture> addToAtlas(const Image& image);
    [[nodiscard]] std::optional<Point> reserveTile(int width, int height);

    /// A row of the atlas that holds tiles of one height.
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    std::unordered_map<std::string, Picture> assets_;
    std::unordered_map<std::string, Picture> frames_;
    Ref<Texture> atlas_;
    std::vector<Shelf> shelves_;
};

}  // namespace pixtarn

/*
 * Turns paths into pictures and packs small assets into one shared atlas. An asset is loaded,
 * checked for visible pixels, then either copied into an atlas tile or given a texture of its own
 * when it is too large or no tile is left. The atlas is filled in shelves, rows of tiles of equal
 * height, and space once reserved is not given back. Sheets go through the same `load`, and their
 * frames are parts of the resulting picture.
 */
#include "platform/render/PictureCache.h"

#include <sstream>

#include "platform/io/Log.h"
#include "platform/io/PropertyList.h"

namespace pixtarn {
namespace {

constexpr int kAtlasSide = 2048;
constexpr int kLargestAtlasPicture = 140;

// Tiles start on whole texels of the smallest mipmap, and half such a texel of margin keeps neighbours from bleeding.
constexpr int kTileGrid = 1 << (Texture::kMaxLevels - 1);
constexpr int kTileMargin = kTileGrid / 2;

int tileSide(int pictureSide) {
    // Adds both margins and rounds up to the grid. With a grid of 8 and a margin of 4, a side of
    // 20 gives (20 + 8 + 7) / 8 * 8 = 32.
    return (pictureSide + 2 * kTileMargin + kTileGrid - 1) / kTileGrid * kTileGrid;
}

/// The image with its edge pixels repeated out to the tile's edges.
Image tileOf(const Image& image) {
    Image tile(tileSide(image.width()), tileSide(image.height()));
    for (int y = 0; y < tile.height(); ++y) {
        // Clamping repeats the edge pixels; it needs an image of at least one pixel.
        const Color* source = image.row(std::clamp(y - kTileMargin, 0, image.height() - 1));
        for (int x = 0; x < tile.width(); ++x) {
            tile.row(y)[x] = source[std::clamp(x - kTileMargin, 0, image.width() - 1)];
        }
    }
    return tile;
}

bool isInvisible(const Image& image) {
    // Also true for an image without pixels, which therefore never reaches `tileOf`.
    return std::all_of(image.row(0), image.row(image.height()), [](Color pixel) { return pixel.a == 0; });
}

Rect boundsOf(const Image& image) {
    return {0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())};
}

std::optional<Image> loadOrComplain(const std::string& path) {
    auto image = Image::load(path);
    if (!image) logWarning("picture", "cannot read " + path);
    return image;
}

}  // namespace

Picture PictureCache::load(const std::string& path) {
    if (path.starts_with('/')) {
        auto image = loadOrComplain(path);
        return image ? Picture::fromImage(std::move(*image)) : Picture{};
    }
    auto known = assets_.find(path);
    // Failures are stored as well, so a missing asset is tried and logged once.
    if (known == assets_.end()) known = assets_.emplace(path, loadAsset(path)).first;
    return known->second;
}

Picture PictureCache::loadAsset(const std::string& path) {
    auto image = loadOrComplain(path);
    if (!image) return {};
    // Takes no texture space, yet the region still tells the size. `DrawList::addPicture` skips
    // pictures without a texture.
    if (isInvisible(*image)) return {nullptr, boundsOf(*image)};
    if (auto shared = addToAtlas(*image)) return *shared;
    return Picture::fromImage(std::move(*image));
}

std::optional<Picture> PictureCache::addToAtlas(const Image& image) {
    if (std::max(image.width(), image.height()) > kLargestAtlasPicture) return std::nullopt;
    if (!atlas_) {
        atlas_ = std::make_shared<Texture>(kAtlasSide, kAtlasSide, Texture::kMaxLevels);
        atlas_->markAsAtlas();
        // The white tile must lie at the origin: `DrawList::addSolid` takes its colour from there
        // to keep solids in the atlas batch.
        atlas_->write(0, 0, Image(kTileGrid, kTileGrid, kWhite));
        // Marks the white tile as used and gives `reserveTile` a last shelf to build on.
        shelves_.push_back({0, kTileGrid, kTileGrid});
    }
    const auto corner = reserveTile(tileSide(image.width()), tileSide(image.height()));
    if (!corner) return std::nullopt;
    atlas_->write(static_cast<int>(corner->x), static_cast<int>(corner->y), tileOf(image));
    // The region leaves out the margin around the picture.
    return Picture{atlas_, boundsOf(image).movedBy(*corner + Point{kTileMargin, kTileMargin})};
}

std::optional<Point> PictureCache::reserveTile(int width, int height) {
    auto shelf = std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& candidate) {
        // Heights must match exactly, so no space is lost above a tile.
        return candidate.height == height && candidate.usedWidth + width <= kAtlasSide;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.back().y + shelves_.back().height;
        if (y + height > kAtlasSide) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {y, height, 0});
    }
    const int x = std::exchange(shelf->usedWidth, shelf->usedWidth + width);
    return Point{static_cast<float>(x), static_cast<float>(shelf->y)};
}

void PictureCache::loadSheet(const std::string& listPath) {
    const auto list = plist::readDictionary(listPath);
    if (!list) {
        logWarning("picture", "cannot read " + listPath);
        return;
    }
    const Picture sheet = load(listPath.substr(0, listPath.rfind('.')) + ".png");
    for (const auto& [name, entry] : valueForKey(*list, "frames").asMap()) {
        std::istringstream numbers(valueForKey(entry.asMap(), "rect").asString());
        Rect rect;
        // The text holds four numbers parted by white space, such as "12 40 16 16". An entry with
        // fewer is skipped, and a name seen before is replaced.
        if (numbers >> rect.x >> rect.y >> rect.width >> rect.height) frames_[name] = sheet.part(rect);
    }
}

Picture PictureCache::frame(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? Picture{} : found->second;
}

}  // namespace pixtarn

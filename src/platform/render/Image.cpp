/*
 * Converts between files and RGBA pixel arrays by way of SDL surfaces. Reading takes the whole
 * file into memory, decodes it and blits the result into a new image, which also converts the
 * pixel format. Saving encodes into a memory buffer first and hands the bytes to
 * `files::writeFile` only if that succeeded. `viewOf` serves both directions by letting SDL work
 * directly on an image's own pixels.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

#include "platform/io/Files.h"

namespace pixtarn {
namespace {

constexpr int kJpegQuality = 92;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface viewOf(const Image& image) {
    // The surface borrows the pixels and doesn't free them, so the image must outlive any use of
    // it. The const_cast lets one function serve as blit target and as encoder source.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.row(0)), image.width(), image.height(), 32,
                                               image.width() * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

template <typename Encode>
bool save(const Image& image, const std::string& path, Encode encode) {
    if (image.width() == 0 || image.height() == 0) return false;
    const Surface surface = viewOf(image);
    // Neither format needs twice the raw pixels, headers aside.
    std::string bytes(static_cast<std::size_t>(image.width()) * image.height() * 8 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    const bool encoded = surface && encode(surface.get(), stream) == 0;
    // The stream position is the encoded length, so it must be read before the stream is closed.
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return encoded && files::writeFile(path, bytes);
}

Surface decode(const std::string& bytes) {
    // SDL makes no stream from zero bytes, so an empty file ends as a null surface.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {nullptr, SDL_FreeSurface};
    // The content decides the format, not the file name. These loaders leave the stream open.
    Surface decoded{IMG_isJPG(stream)   ? IMG_LoadJPG_RW(stream)
                    : IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream)
                                        : nullptr,
                    SDL_FreeSurface};
    SDL_RWclose(stream);
    return decoded;
}

}  // namespace

// The sizes are clamped before `pixels_` uses them; this depends on the members' declaration
// order.
Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

std::optional<Image> Image::load(const std::string& path) {
    const auto bytes = files::readFile(path);
    if (!bytes) return std::nullopt;
    const Surface decoded = decode(*bytes);
    if (!decoded) return std::nullopt;

    Image image(decoded->w, decoded->h);
    const Surface target = viewOf(image);
    // Without this, pixels with alpha would be blended onto the transparent target instead of
    // copied.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
    return image;
}

bool Image::saveJpeg(const std::string& path) const {
    return save(*this, path,
                [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, kJpegQuality); });
}

bool Image::savePng(const std::string& path) const {
    return save(*this, path, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

void Image::fill(int x, int y, int width, int height, Color color) {
    const int left = std::clamp(x, 0, width_);
    // Clamping from `left` turns a negative width into an empty span. With x = -3 and width 5,
    // columns 0 and 1 are painted.
    const int right = std::clamp(x + width, left, width_);
    for (int line = std::max(y, 0); line < std::min(y + height, height_); ++line) {
        std::fill(row(line) + left, row(line) + right, color);
    }
}

}  // namespace pixtarn

/*
 * Wraps an image in a texture of its own and counts the textures that are alive.
 */
#include "platform/render/Texture.h"

#include <bit>

namespace pixtarn {
namespace {

int liveTextures = 0;

}  // namespace

Texture::Texture(int width, int height, int levels) : width_(width), height_(height), levels_(levels) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
}

int Texture::liveCount() {
    return liveTextures;
}

Picture Picture::fromImage(Image image, int maxLevels) {
    const int width = image.width();
    const int height = image.height();
    if (width == 0 || height == 0) return {};

    // Counts how often the shorter side can be halved down to 1, itself included: 3 texels allow 2
    // levels, 100 allow 7, of which the default `maxLevels` keeps 5.
    const int possibleLevels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::min(width, height))));
    auto texture = std::make_shared<Texture>(width, height, std::min(maxLevels, possibleLevels));
    texture->write(0, 0, std::move(image));
    return {texture, {0, 0, static_cast<float>(width), static_cast<float>(height)}};
}

}  // namespace pixtarn

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace pixtarn {

/// RGBA pixels in memory, top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    /// Reads a PNG or JPEG file.
    [[nodiscard]] static std::optional<Image> load(const std::string& path);

    /// Both replace the file atomically. JPEG keeps the colour channels only.
    [[nodiscard]] bool saveJpeg(const std::string& path) const;
    [[nodiscard]] bool savePng(const std::string& path) const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Color* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    [[nodiscard]] const Color* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    [[nodiscard]] Color at(int x, int y) const { return row(y)[x]; }

    /// Paints the part of the rectangle that lies inside the image; (x, y) is its top-left pixel.
    void fill(int x, int y, int width, int height, Color color);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace pixtarn

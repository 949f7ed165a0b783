#pragma once

#include <cstdint>

namespace pixtarn {

/// Red, green, blue and alpha, in the byte order of an RGBA pixel.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    [[nodiscard]] constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    /// With the alpha multiplied by an opacity from 0 to 1.
    [[nodiscard]] constexpr Color faded(float opacity) const {
        return withAlpha(scaled(a, static_cast<int>(opacity * 256)));
    }
    [[nodiscard]] constexpr Color premultiplied() const {
        return a == 255 ? *this : Color{scaled(r, a), scaled(g, a), scaled(b, a), a};
    }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t scaled(int channel, int share) {
        return static_cast<std::uint8_t>((channel * (share < 255 ? share : 255) + 127) / 255);
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace pixtarn

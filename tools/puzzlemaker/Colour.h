#pragma once

#include <cstdint>

namespace pixtarn::maker {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// What shows through a blank cell.
inline constexpr Rgb kPaper{245, 245, 245};

/// A colour in CIELAB, where equal distances look about equally different.
struct Lab {
    float lightness = 0;
    float a = 0;
    float b = 0;
};

[[nodiscard]] Lab toLab(Rgb colour);
[[nodiscard]] float distance(const Lab& one, const Lab& other);

}  // namespace pixtarn::maker

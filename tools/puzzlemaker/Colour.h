#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace pixtarn::maker {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// What shows through a blank cell.
inline constexpr Rgb kPaper{245, 245, 245};

/// Like "#e53935", as the records give it.
[[nodiscard]] std::string hexText(Rgb colour);

/// A colour in CIELAB, where equal distances look about equally different.
struct Lab {
    float lightness = 0;
    float a = 0;
    float b = 0;
};

[[nodiscard]] Lab toLab(Rgb colour);
[[nodiscard]] float distance(const Lab& one, const Lab& other);

/// How different two colours look, in CIEDE2000. Unlike the plain distance in CIELAB, it does not overstate the
/// differences between saturated colours, blues and yellows above all.
[[nodiscard]] float difference(const Lab& one, const Lab& other);

/// The least difference between two colours of a puzzle, and between each of them and the paper, that lets every
/// player tell them apart.
inline constexpr float kLeastDifference = 12;

/// Which two of the colours, or which colour and the paper, are too alike; nothing when all keep `kLeastDifference`.
[[nodiscard]] std::optional<std::string> tooAlike(std::span<const Rgb> palette);

}  // namespace pixtarn::maker

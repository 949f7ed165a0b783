/*
 * Measures how different colours look and finds the pair in a palette that is hardest to tell
 * apart. An sRGB colour is first made linear, weighted into XYZ and bent by a cube root curve into
 * CIELAB. From there, one measure is the plain straight-line distance, and the other is CIEDE2000,
 * which weighs the steps in lightness, chroma and hue separately. The palette check uses the
 * second, between the colours themselves and against the paper.
 */
#include "puzzlemaker/Colour.h"

#include <array>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

namespace pixtarn::maker {
namespace {

// A channel has only 256 values, so the costly powers are computed once, on the first call. The
// sRGB curve is straight near black: channels up to 10 are divided by 12.92, and from 11 on the
// power applies.
float linear(std::uint8_t channel) {
    static const auto table = [] {
        std::array<float, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const float v = static_cast<float>(i) / 255;
            values[i] = v <= 0.04045F ? v / 12.92F : std::pow((v + 0.055F) / 1.055F, 2.4F);
        }
        return values;
    }();
    return table[channel];
}

// The cube root is too steep near zero, so a straight line replaces it there. The two meet at the
// threshold, where both give about 0.207.
float perceived(float share) {
    return share > 0.008856F ? std::cbrt(share) : 7.787F * share + 16.0F / 116;
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The chroma's share of the colourfulness that makes hues look further apart.
double chromaFactor(double chroma) {
    // Runs from 0 for grey towards 1 for strong colours, and is about 0.71 at a chroma of 25.
    const double seventh = std::pow(chroma, 7);
    return std::sqrt(seventh / (seventh + std::pow(25.0, 7)));
}

double chromaOf(const Lab& lab) {
    return std::hypot(static_cast<double>(lab.a), static_cast<double>(lab.b));
}

}  // namespace

std::string hexText(Rgb colour) {
    return fmt::format("#{:02x}{:02x}{:02x}", colour.red, colour.green, colour.blue);
}

Lab toLab(Rgb colour) {
    const float r = linear(colour.red);
    const float g = linear(colour.green);
    const float b = linear(colour.blue);
    // The divisors are the white point, so white comes out with a lightness of 100 and with a and
    // b close to 0.
    const float x = perceived((0.4124F * r + 0.3576F * g + 0.1805F * b) / 0.95047F);
    const float y = perceived(0.2126F * r + 0.7152F * g + 0.0722F * b);
    const float z = perceived((0.0193F * r + 0.1192F * g + 0.9505F * b) / 1.08883F);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

float distance(const Lab& one, const Lab& other) {
    const float lightness = one.lightness - other.lightness;
    const float a = one.a - other.a;
    const float b = one.b - other.b;
    return std::sqrt(lightness * lightness + a * a + b * b);
}

float difference(const Lab& one, const Lab& other) {
    // Near the grey axis the a axis is stretched, as the eye sees it.
    const double stretch = 1.5 - chromaFactor((chromaOf(one) + chromaOf(other)) / 2) / 2;
    struct Polar {
        double chroma;
        double hue;  // In degrees from 0 to 360.
    };
    const auto polar = [&](const Lab& lab) {
        const double a = stretch * lab.a;
        const double b = lab.b;
        // A grey gets hue 0, which the sum for the mean hue below relies on.
        const double hue = a == 0 && b == 0 ? 0 : degrees(std::atan2(b, a));
        return Polar{std::hypot(a, b), hue < 0 ? hue + 360 : hue};
    };
    const Polar p1 = polar(one);
    const Polar p2 = polar(other);
    const bool greyPair = p1.chroma * p2.chroma == 0;

    // Takes the short way round the circle: from 350 to 10 degrees the plain step is -340, which
    // becomes 20.
    double hueStep = greyPair ? 0 : p2.hue - p1.hue;
    if (hueStep > 180) hueStep -= 360;
    if (hueStep < -180) hueStep += 360;
    // A grey has no hue of its own, so the pair takes the other's. Opposite hues keep the plain mean, also where
    // rounding has moved them a hair further apart.
    constexpr double kRounding = 1e-9;
    double meanHue = greyPair ? p1.hue + p2.hue : (p1.hue + p2.hue) / 2;
    // Hues on both sides of 0 have their plain mean on the far side of the circle. For 20 and 330
    // it is 175, which becomes 355.
    if (!greyPair && std::abs(p1.hue - p2.hue) > 180 + kRounding) meanHue += meanHue < 180 ? 180 : -180;

    const double lightnessStep = static_cast<double>(other.lightness) - one.lightness;
    const double chromaStep = p2.chroma - p1.chroma;
    const double hueDifference = 2 * std::sqrt(p1.chroma * p2.chroma) * std::sin(radians(hueStep) / 2);

    // Counted from the middle lightness, 50. The scale below is 1 there and about 1.75 at 100, so
    // the same step counts for less near white or black.
    const double meanLightness = (static_cast<double>(one.lightness) + other.lightness) / 2 - 50;
    const double meanChroma = (p1.chroma + p2.chroma) / 2;
    const double hueWeight = 1 - 0.17 * std::cos(radians(meanHue - 30)) + 0.24 * std::cos(radians(2 * meanHue)) +
                             0.32 * std::cos(radians(3 * meanHue + 6)) - 0.20 * std::cos(radians(4 * meanHue - 63));
    const double lightnessScale =
        1 + 0.015 * meanLightness * meanLightness / std::sqrt(20 + meanLightness * meanLightness);
    const double chromaScale = 1 + 0.045 * meanChroma;
    const double hueScale = 1 + 0.015 * meanChroma * hueWeight;
    // Blues turn between chroma and hue.
    const double turn = 30 * std::exp(-std::pow((meanHue - 275) / 25, 2));
    const double rotation = -std::sin(radians(2 * turn)) * 2 * chromaFactor(meanChroma);

    const double l = lightnessStep / lightnessScale;
    const double c = chromaStep / chromaScale;
    const double h = hueDifference / hueScale;
    // Swapping the colours flips the signs of both c and h, so their product and the result stay
    // the same.
    return static_cast<float>(std::sqrt(l * l + c * c + h * h + rotation * c * h));
}

std::optional<std::string> tooAlike(std::span<const Rgb> palette) {
    // Starting at the limit lets a single comparison do two jobs: pairs at or above it pass, and a
    // later fault replaces an earlier one only when it is closer.
    float closest = kLeastDifference;
    std::optional<std::string> fault;
    const auto compare = [&](Rgb one, Rgb other, const std::string& otherName) {
        const float apart = difference(toLab(one), toLab(other));
        if (apart >= closest) return;
        closest = apart;
        fault = fmt::format("{} and {} are only {:.1f} apart in CIEDE2000, where players need {}", hexText(one),
                            otherName, apart, kLeastDifference);
    };
    for (std::size_t i = 0; i < palette.size(); ++i) {
        compare(palette[i], kPaper, "the paper");
        // Looks only at earlier colours, so each pair is compared once and no colour with itself.
        for (std::size_t j = 0; j < i; ++j) compare(palette[j], palette[i], hexText(palette[i]));
    }
    return fault;
}

}  // namespace pixtarn::maker

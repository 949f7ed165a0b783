#include "puzzlemaker/Colour.h"

#include <array>
#include <cmath>

namespace pixtarn::maker {
namespace {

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

float perceived(float share) {
    return share > 0.008856F ? std::cbrt(share) : 7.787F * share + 16.0F / 116;
}

}  // namespace

Lab toLab(Rgb colour) {
    const float r = linear(colour.red);
    const float g = linear(colour.green);
    const float b = linear(colour.blue);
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

}  // namespace pixtarn::maker

#include "puzzlemaker/Palette.h"

#include <algorithm>
#include <cmath>

namespace pixtarn::maker {
namespace {

constexpr int kBinBits = 4;
constexpr int kBinCount = 1 << (3 * kBinBits);
constexpr float kShadeRadius = 12;     // Bins this near are shades of one colour.
constexpr float kLeastShare = 0.004F;  // Enough for a pair of eyes.
constexpr float kGreyChroma = 12;

/// The pixels of about one colour.
struct Bin {
    int red = 0;
    int green = 0;
    int blue = 0;
    int count = 0;
    int flatCount = 0;  ///< Those inside an area, as against the blends along its edge.
    Rgb colour;
    Lab lab;
    Ink ink = kBlank;
};

int binOf(Rgb colour) {
    constexpr int kShift = 8 - kBinBits;
    return (colour.red >> kShift << (2 * kBinBits)) | (colour.green >> kShift << kBinBits) | (colour.blue >> kShift);
}

bool isFlat(const Grid<Pixel>& glyph, int row, int col) {
    constexpr int kReach = 2;
    constexpr int kTolerance = 24;
    const Rgb own = glyph.at(row, col).colour;
    const auto alike = [&](int y, int x) {
        if (!glyph.contains(y, x) || !glyph.at(y, x).opaque) return false;
        const Rgb c = glyph.at(y, x).colour;
        return std::abs(c.red - own.red) + std::abs(c.green - own.green) + std::abs(c.blue - own.blue) <= kTolerance;
    };
    return alike(row - kReach, col) && alike(row + kReach, col) && alike(row, col - kReach) && alike(row, col + kReach);
}

/// Too near in CIELAB, or too alike to tell apart.
bool tooClose(const Lab& one, const Lab& other, float gap, float leastDifference) {
    return distance(one, other) < gap || (leastDifference > 0 && difference(one, other) < leastDifference);
}

/// Whites become the off-white, and pale tints are deepened until they stand out from the paper.
Rgb visibleOnPaper(Rgb colour, float leastDifference) {
    const Lab paper = toLab(kPaper);
    const Lab lab = toLab(colour);
    if (!tooClose(lab, paper, kPaperGap + 4, leastDifference)) return colour;
    if (std::hypot(lab.a, lab.b) < kGreyChroma || lab.b < 0) return kOffWhite;
    const auto deepen = [](std::uint8_t channel) {
        return static_cast<std::uint8_t>(channel - (255 - channel) / 8 - 1);
    };
    while (tooClose(toLab(colour), paper, kPaperGap + 4, leastDifference)) {
        colour = {deepen(colour.red), deepen(colour.green), deepen(colour.blue)};
    }
    return colour;
}

std::vector<Bin> histogram(const Grid<Pixel>& glyph, float leastDifference) {
    std::vector<Bin> bins(kBinCount);
    for (int row = 0; row < glyph.rows; ++row) {
        for (int col = 0; col < glyph.cols; ++col) {
            const auto& [colour, opaque] = glyph.at(row, col);
            if (!opaque) continue;
            Bin& bin = bins[binOf(colour)];
            bin.red += colour.red;
            bin.green += colour.green;
            bin.blue += colour.blue;
            ++bin.count;
            bin.flatCount += isFlat(glyph, row, col) ? 1 : 0;
        }
    }
    for (Bin& bin : bins) {
        if (bin.count == 0) continue;
        const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / bin.count); };
        bin.colour = visibleOnPaper({mean(bin.red), mean(bin.green), mean(bin.blue)}, leastDifference);
        bin.lab = toLab(bin.colour);
    }
    return bins;
}

/// Takes the colour with the most pixels around it, strikes those too like it, and goes on with the rest. A struck
/// colour merges into the nearest that is picked.
std::vector<Rgb> pickColours(std::vector<Bin> bins, float leastDifference) {
    std::erase_if(bins, [](const Bin& bin) { return bin.count == 0; });
    int total = 0;
    for (const Bin& bin : bins) total += bin.count;

    std::vector<Rgb> palette;
    while (palette.size() < kMaxColours && !bins.empty()) {
        Bin best;
        int bestMass = -1;
        for (const Bin& bin : bins) {
            int mass = bin.flatCount;  // Counted twice, so that the purest of the shades wins.
            for (const Bin& other : bins) mass += distance(bin.lab, other.lab) < kShadeRadius ? other.flatCount : 0;
            if (mass <= bestMass) continue;
            best = bin;
            bestMass = mass;
        }
        if (!palette.empty() && static_cast<float>(bestMass) < kLeastShare * static_cast<float>(total)) break;
        palette.push_back(best.colour);
        std::erase_if(bins, [&](const Bin& bin) { return tooClose(bin.lab, best.lab, kColourGap, leastDifference); });
    }
    return palette;
}

}  // namespace

Posterised posterise(const Grid<Pixel>& glyph, float leastDifference) {
    std::vector<Bin> bins = histogram(glyph, leastDifference);
    Posterised result{pickColours(bins, leastDifference)};
    for (Bin& bin : bins) {
        if (bin.count == 0) continue;
        const auto nearest =
            std::ranges::min_element(result.palette, {}, [&](Rgb colour) { return distance(toLab(colour), bin.lab); });
        bin.ink = static_cast<Ink>(nearest - result.palette.begin() + 1);
    }
    result.pixels = Cells::generate(glyph.rows, glyph.cols, [&](int row, int col) {
        const Pixel& pixel = glyph.at(row, col);
        return pixel.opaque ? bins[binOf(pixel.colour)].ink : kBlank;
    });
    return result;
}

}  // namespace pixtarn::maker

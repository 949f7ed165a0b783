/*
 * Chooses where to cut a stencil into strips so that each holds as little mixture as possible. The
 * constructor builds running ink counts, from which `blur` rates a strip without visiting its
 * pixels. `fit` tries a few places for each cut, keeps the cheapest way to each, and traces the
 * best chain back from the bottom edge.
 */
#include "puzzlemaker/GridFitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pixtarn::maker {
namespace {

constexpr int kSampleStep = 4;
// Zero must come first, because the last cut takes the first entry and stops.
constexpr float kShifts[] = {0, -0.13F, 0.13F, -0.26F, 0.26F, -0.4F, 0.4F};  // In cells.
constexpr float kStiffness = 0.12F;  // The price of a strip that is too wide or too narrow.

/// A place for one cut, and the cheapest way to get there.
struct Candidate {
    int row = 0;
    float cost = std::numeric_limits<float>::infinity();
    std::size_t previous = 0;
};

}  // namespace

GridFitter::GridFitter(const Cells& pixels, int inkCount)
    : height_(pixels.rows),
      sampleCount_((pixels.cols + kSampleStep - 1) / kSampleStep),
      above_(height_ + 1, sampleCount_ * inkCount) {
    // Centres the samples: 12 columns give 1, 5 and 9.
    const int firstCol = (pixels.cols - 1) % kSampleStep / 2;
    for (int row = 0; row < height_; ++row) {
        std::copy_n(&above_.at(row, 0), above_.cols, &above_.at(row + 1, 0));
        for (int sample = 0; sample < sampleCount_; ++sample) {
            // An ink is used as an offset within its sample, so `inkCount` must exceed the highest
            // ink, blank included.
            ++above_.at(row + 1, sample * inkCount + pixels.at(row, firstCol + sample * kSampleStep));
        }
    }
}

/// The chance that two pixels of one column of the strip differ, times the strip's height.
float GridFitter::blur(int top, int bottom) const {
    const int* upper = &above_.at(top, 0);
    const int* lower = &above_.at(bottom, 0);
    int alike = 0;
    // Squared counts measure agreement. In one column of 10 pixels, a 5 and 5 split gives 10 - 50
    // / 10 = 5, a single ink gives 0. `bottom` must lie below `top`, or the height divides by
    // zero.
    for (int i = 0; i < above_.cols; ++i) alike += (lower[i] - upper[i]) * (lower[i] - upper[i]);
    const auto height = static_cast<float>(bottom - top);
    return height - static_cast<float>(alike) / (height * static_cast<float>(sampleCount_));
}

GridFitter::Fit GridFitter::fit(int cellCount) const {
    const float pitch = static_cast<float>(height_) / static_cast<float>(cellCount);
    std::vector<std::vector<Candidate>> cuts{{{.row = 0, .cost = 0}}};
    for (int cut = 1; cut <= cellCount; ++cut) {
        const std::vector<Candidate>& before = cuts.back();
        std::vector<Candidate> candidates;
        for (const float shift : kShifts) {
            Candidate next{static_cast<int>(std::lround((static_cast<float>(cut) + shift) * pitch))};
            for (std::size_t i = 0; i < before.size(); ++i) {
                // Rounding can put neighbouring cuts on one row: at a pitch of 2, both 1.4 and 1.6
                // cells land on row 3.
                if (before[i].row >= next.row) continue;
                const float stretch = static_cast<float>(next.row - before[i].row) / pitch - 1;
                // At a pitch of 12, a strip of 15 rows has a stretch of 0.25 and pays 0.12 * 12 *
                // 0.0625 = 0.09 for it.
                const float cost = before[i].cost + blur(before[i].row, next.row) +
                                   kStiffness * pitch * (stretch * stretch + shift * shift / 2);
                if (cost < next.cost) next = {next.row, cost, i};
            }
            candidates.push_back(next);
            if (cut == cellCount) break;  // The last cut is the picture's edge.
        }
        cuts.push_back(std::move(candidates));
    }

    // Dividing by the pitch turns the cost from pixel rows into cells, so that fits with different
    // cell counts compare.
    Fit fit{std::vector<int>(cellCount + 1), cuts.back().front().cost / pitch};
    std::size_t chosen = 0;
    // Each `previous` indexes the candidates one cut earlier. Cut 0 keeps its initial 0.
    for (int cut = cellCount; cut > 0; --cut) {
        fit.cuts[cut] = cuts[cut][chosen].row;
        chosen = cuts[cut][chosen].previous;
    }
    return fit;
}

}  // namespace pixtarn::maker

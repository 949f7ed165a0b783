#include "solver/HintResult.h"

#include <bit>
#include <utility>

namespace pixtarn::solver {

std::vector<HintResult> findDifference(LineType type, int line, std::span<const Rgb> colors, std::span<const int> known,
                                       std::span<const CellMask> current) {
    std::vector<HintResult> runs;
    const int length = static_cast<int>(std::min(known.size(), current.size()));
    for (int first = 0, end = 0; first < length; first = end) {
        const CellMask mask = current[first];
        while (end < length && current[end] == mask) ++end;

        const int color = std::countr_zero(mask);
        if (!isDetermined(mask) || mask == kBackground || color >= std::ssize(colors)) continue;
        if (std::ranges::all_of(known.subspan(first, end - first), [color](int cell) { return cell == color; }))
            continue;
        runs.push_back({type, color, colors[color], mask, line, first, end - 1});
    }
    return runs;
}

bool paintHint(const HintResult& hint, Picture& picture) {
    bool changed = false;
    for (int i = hint.first; i <= hint.last; ++i) {
        int& cell = hint.type == LineType::Row ? picture[hint.line][i] : picture[i][hint.line];
        if (std::exchange(cell, hint.colorIndex) != hint.colorIndex) changed = true;
    }
    return changed;
}

}  // namespace pixtarn::solver

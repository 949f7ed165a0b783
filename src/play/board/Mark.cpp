/*
 * Converts palette indexes, solution values and saved numbers into marks and back, with `fillMark`
 * as the one place that checks an index.
 */
#include "play/board/Mark.h"

#include <algorithm>

#include "platform/io/Value.h"

namespace pixtarn {
namespace {

constexpr int kProgressEmpty = -2;
constexpr int kProgressCross = -1;

}  // namespace

std::optional<Mark> fillMark(PuzzleType type, std::span<const Color> palette, int index) {
    if (type == PuzzleTypeBlack) return index == 0 ? std::optional(Mark::fill()) : std::nullopt;
    if (index < 0 || index >= std::ssize(palette)) return std::nullopt;
    // Full opacity keeps a palette entry's alpha from making equal fills look different.
    return Mark::fill(index, palette[index].withAlpha(255));
}

Mark rightMark(const PuzzleItem& puzzle, Cell cell) {
    // The solution holds 0 for a blank and the palette index plus 1 for a fill, so 3 means index
    // 2.
    return fillMark(puzzle.type, puzzle.palette, puzzle.solution[cell.row][cell.col] - 1).value_or(Mark::cross());
}

std::string progressText(std::span<const Mark> marks) {
    if (std::ranges::all_of(marks, &Mark::isEmpty)) return {};
    std::string text;
    for (const Mark& mark : marks) {
        if (!text.empty()) text += ' ';
        text += std::to_string(mark.isFill() ? mark.index : mark.isCross() ? kProgressCross : kProgressEmpty);
    }
    return text;
}

Mark markFromProgress(const PuzzleItem& puzzle, const std::string& value) {
    // The value -2 needs no test of its own, as `fillMark` rejects it and the cell stays empty.
    const int number = leadingInt(value);
    if (number == kProgressCross) return Mark::cross();
    return fillMark(puzzle.type, puzzle.palette, number).value_or(Mark::empty());
}

}  // namespace pixtarn

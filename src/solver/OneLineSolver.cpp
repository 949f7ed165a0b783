/*
 * Narrows the cells of one line to the colours that some placement of its groups gives them. Init
 * sizes the buffers for the lines to come; UpdateState then sends a short line to the bitwise
 * solver and other lines through CanFill. There fill and placeGroup call each other, gathering
 * colours in `mask_` and answers in `memo_`. Both buffers are reused from line to line, so one
 * instance can work on only one line at a time.
 */
#include "solver/OneLineSolver.h"

#include <iterator>

#include <fmt/format.h>

#include "solver/Logger.h"
#include "solver/ShortLine.h"

namespace pixtarn::solver {

bool OneLineSolver::Init(int length, int colorCount, int groupCount) {
    if (!CheckMaxColorsOverflow(colorCount)) return false;
    if (length < 0 || std::max(length, groupCount) > kMaxLineLength) return false;
    CheckMaxPreferredColorsOverflow(colorCount);
    colorCount_ = colorCount;
    AllocMemory(length, groupCount);
    return true;
}

void OneLineSolver::AllocMemory(int length, int groupCount) {
    mask_.assign(std::clamp(length, 0, kMaxLineLength), 0);
    maxGroups_ = std::clamp(std::max(length, groupCount), 0, kMaxLineLength);
    // One row for each group index, the one past the last group included: 20 cells and no group
    // count make 21 * 21 = 441 entries. CanFill raises `pass_` to 1 before the first look, so the
    // fresh stamps of 0 count as stale.
    memo_.assign((maxGroups_ + 1) * (mask_.size() + 1), {});
    pass_ = 0;
}

bool OneLineSolver::UpdateState(std::span<const Group> groups, std::span<CellMask> cells) {
    bool solved = false;
    // The check must come first, because the short way uses colours as array indexes. That way
    // does not touch `mask_`.
    if (accepts(groups, cells) && isShortLine(groups, cells)) {
        solved = solveShortLine(groups, cells);
    } else if (CanFill(groups, cells, 0, 0)) {
        std::copy_n(mask_.begin(), cells.size(), cells.begin());
        solved = true;
    }
    if (!solved) DebugLog(groups, cells);
    return solved;
}

bool OneLineSolver::CanFill(std::span<const Group> groups, std::span<const CellMask> cells, int group, int position) {
    if (!accepts(groups, cells)) return false;
    if (group < 0 || group > std::ssize(groups) || position < 0 || position > std::ssize(cells)) return false;
    ++pass_;
    std::fill_n(mask_.begin(), cells.size(), 0);
    return fill(groups, cells, group, position);
}

bool OneLineSolver::accepts(std::span<const Group> groups, std::span<const CellMask> cells) const {
    const auto isValid = [this](Group group) {
        return group.count >= 0 && group.color >= 0 && group.color < colorCount_;
    };
    return cells.size() <= mask_.size() && groups.size() <= maxGroups_ && std::ranges::all_of(groups, isValid);
}

// The memo keeps each pair of group and position from being worked out twice in a pass. For one
// group of 2 cells in colour 1 and three open cells, the starts 0 and 1 both fit, so the mask
// becomes 3, 2, 3: only the middle cell is settled.
bool OneLineSolver::fill(std::span<const Group> groups, std::span<const CellMask> cells, int group, int position) {
    if (position == std::ssize(cells)) return group == std::ssize(groups);
    Memo& memo = memo_[group * (mask_.size() + 1) + position];
    if (memo.stamp == pass_) return memo.fits;

    // Both choices are always tried: the mask must gather every placement, not only the first.
    const bool asBackground = (cells[position] & kBackground) != 0 && fill(groups, cells, group, position + 1);
    if (asBackground) mask_[position] |= kBackground;
    const bool asGroup = group < std::ssize(groups) && placeGroup(groups, cells, group, position);

    memo = {pass_, asBackground || asGroup};
    return memo.fits;
}

bool OneLineSolver::placeGroup(std::span<const Group> groups, std::span<const CellMask> cells, int group,
                               int position) {
    const auto [count, color] = groups[group];
    // Comparing with the cells that remain keeps `position + count` from overflowing.
    if (count > std::ssize(cells) - position) return false;
    const int end = position + count;
    const bool gap = needsGapAfter(groups, group);

    if (!CanPlaceColor(cells, color, position, end - 1)) return false;
    // When the group ends at the line's end, the range check in CanPlaceColor refuses the gap, so
    // `end + 1` stays within the line.
    if (gap && !CanPlaceColor(cells, 0, end, end)) return false;
    if (!fill(groups, cells, group + 1, gap ? end + 1 : end)) return false;

    // Recorded only once the rest has fitted, so a failed try leaves nothing in the mask.
    SetPlaceColor(color, position, end - 1);
    if (gap) mask_[end] |= kBackground;
    return true;
}

bool OneLineSolver::CanPlaceColor(std::span<const CellMask> cells, int color, int first, int last) {
    if (first < 0 || last >= std::ssize(cells) || color < 0 || color >= kMaxColors) return false;
    for (int i = first; i <= last; ++i) {
        if ((cells[i] & maskOf(color)) == 0) return false;
    }
    return true;
}

void OneLineSolver::SetPlaceColor(int color, int first, int last) {
    if (first < 0 || last >= std::ssize(mask_) || color < 0 || color >= kMaxColors) return;
    for (int i = first; i <= last; ++i) mask_[i] |= maskOf(color);
}

bool OneLineSolver::CheckMaxPreferredColorsOverflow(int colorCount) {
    const bool within = colorCount <= kMaxPreferredColors;
    if (!within) Logger::get().logRow("More colours than preferred", colorCount);
    return within;
}

void OneLineSolver::DebugLog(std::span<const Group> groups, std::span<const CellMask> cells) {
    fmt::memory_buffer text;  // On the stack for any line of a playable size.
    const auto out = std::back_inserter(text);
    fmt::format_to(out, "Groups: ");
    for (const auto& [count, color] : groups) fmt::format_to(out, "({}, {}) ", count, color);
    fmt::format_to(out, "Cells: {}", fmt::join(cells, " "));
    Logger::get().logStr({text.data(), text.size()});
}

}  // namespace pixtarn::solver

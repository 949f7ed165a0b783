/*
 * Turns a tool and a cell's marks into a decision, without touching the board. With the mistake
 * limit each cell is judged alone, while the two stroke types carry over what the first cell
 * settled. A default `FillDecision` means that the stroke passes over the cell.
 */
#include "play/board/FillRules.h"

#include <algorithm>

namespace pixtarn {

using Kind = FillDecision::Kind;

FillDecision decideWithLimit(ToolbarFillType tool, const Mark& mark, const Mark& right,
                             const std::optional<Mark>& chosen) {
    if (tool == ToolbarFillTypeHint) {
        return mark.isEmpty() ? FillDecision{Kind::Reveal, right} : FillDecision{Kind::Refuse, {}};
    }
    const std::optional<Mark> wanted = tool == ToolbarFillTypeX ? Mark::cross() : chosen;
    if (!mark.isEmpty() || tool == ToolbarFillTypeZoom || !wanted) return {};
    // An X on a cell that should be filled is a `Mistake` and carries the fill.
    return {*wanted == right ? Kind::Accept : Kind::Mistake, right};
}

FillDecision FillBlackInfor::decide(const Mark& mark, const Mark& right) const {
    if (tool == ToolbarFillTypeHint) {
        return mark.looksLike(right) ? FillDecision{Kind::Refuse, {}} : FillDecision{Kind::Reveal, right};
    }
    if (tool == ToolbarFillTypeZoom || mark.type != firstState) return {};
    const Mark wanted = tool == ToolbarFillTypeX ? Mark::cross() : Mark::fill();
    // A stroke that starts on a fill with the block tool clears fills and passes over empty and
    // crossed cells.
    return {Kind::Accept, mark.looksLike(wanted) ? Mark::empty() : wanted};
}

FillColorInfor FillColorInfor::prepare(ToolbarFillType tool, const Mark& first, const Mark& right,
                                       const std::optional<Mark>& chosen) {
    if (tool == ToolbarFillTypeZoom) return {};
    if (tool == ToolbarFillTypeHint) return first.looksLike(right) ? FillColorInfor{} : FillColorInfor{right};
    // With no colour chosen the wanted mark is empty, so the stroke erases.
    const Mark wanted = tool == ToolbarFillTypeX ? Mark::cross() : chosen.value_or(Mark::empty());
    return {first.looksLike(wanted) ? Mark::empty() : wanted};
}

FillDecision FillColorInfor::decide(ToolbarFillType tool, const Mark& present) const {
    // The stored mark is the first cell's right one, which suffices because a hint ends the stroke
    // there.
    if (tool == ToolbarFillTypeHint) return mark ? FillDecision{Kind::Reveal, *mark} : FillDecision{Kind::Refuse, {}};
    if (!mark || present.looksLike(*mark)) return {};
    return {Kind::Accept, *mark};
}

bool hasExactFills(std::span<const Mark> marks, std::span<const Mark> solution) {
    return std::ranges::equal(marks, solution, [](const Mark& mark, const Mark& right) {
        // Blank cells may be empty or crossed, so fill, empty, fill already satisfies a solution
        // of fill, X, fill.
        return right.isFill() ? mark.looksLike(right) : !mark.isFill();
    });
}

}  // namespace pixtarn

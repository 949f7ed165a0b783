#pragma once

#include <optional>
#include <span>

#include "play/board/Mark.h"
#include "play/toolbar/ToolbarTypes.h"

// What a tool does to a cell, given the cell's present `mark` and its `right` one. `chosen` is the fill that the
// player would paint, or nothing when no colour is selected.

namespace pixtarn {

struct FillDecision {
    enum class Kind {
        Pass,     ///< Nothing happens and the stroke goes on.
        Accept,   ///< The cell gets the mark.
        Mistake,  ///< The cell gets the right mark in place of the player's, and the stroke ends.
        Reveal,   ///< The cell gets the right mark if a hint is left, and the stroke ends.
        Refuse,   ///< There is nothing to reveal, and the stroke ends.
    };

    Kind kind = Kind::Pass;
    Mark mark;

    bool operator==(const FillDecision&) const = default;
};

/// With the mistake limit, every mark is judged at once and none can be changed.
[[nodiscard]] FillDecision decideWithLimit(ToolbarFillType tool, const Mark& mark, const Mark& right,
                                           const std::optional<Mark>& chosen);

/// A black-and-white stroke without the limit. It changes only cells that are as its first one was.
struct FillBlackInfor {
    CellType firstState = CellTypeEmpty;
    ToolbarFillType tool = ToolbarFillTypeBlock;

    [[nodiscard]] FillDecision decide(const Mark& mark, const Mark& right) const;
};

/// A colour stroke without the limit. It gives every cell the mark that its first one called for.
struct FillColorInfor {
    /// A fill to paint, an X, an empty mark to clear with, or nothing to refuse.
    std::optional<Mark> mark;

    [[nodiscard]] static FillColorInfor prepare(ToolbarFillType tool, const Mark& first, const Mark& right,
                                                const std::optional<Mark>& chosen);
    [[nodiscard]] FillDecision decide(ToolbarFillType tool, const Mark& present) const;
};

/// Whether a line has all its fills and no others, so that the rest can be crossed out.
[[nodiscard]] bool hasExactFills(std::span<const Mark> marks, std::span<const Mark> solution);

}  // namespace pixtarn

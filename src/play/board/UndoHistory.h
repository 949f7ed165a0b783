#pragma once

#include <optional>
#include <vector>

#include "play/board/Mark.h"

namespace pixtarn {

/// One change of one cell.
struct HistoryState {
    Cell cell;
    PuzzleType puzzleType = PuzzleTypeBlack;
    Mark oldMark;
    Mark newMark;

    [[nodiscard]] static HistoryState createCellState(Cell cell, PuzzleType type, Mark oldMark, Mark newMark) {
        return {cell, type, oldMark, newMark};
    }
};

/// The changes that one undo takes back, in the order in which to take them back.
using UndoStep = std::vector<HistoryState>;

/// A board's undo steps.
class UndoHistory {
public:
    /// An empty step is dropped.
    void add(UndoStep step);
    /// Removes the newest step and returns it. There must be one.
    [[nodiscard]] UndoStep takeNewest();
    void clear();
    [[nodiscard]] std::size_t size() const { return steps_.size(); }
    [[nodiscard]] bool empty() const { return steps_.empty(); }

    /// `combineStroke` makes one step of all that were added since `beginStroke`, unless the stroke was forgotten.
    void beginStroke() { strokeStart_ = steps_.size(); }
    void forgetStroke() { strokeStart_.reset(); }
    void combineStroke();

private:
    std::vector<UndoStep> steps_;
    std::optional<std::size_t> strokeStart_;
};

}  // namespace pixtarn

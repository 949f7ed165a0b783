#pragma once

#include "platform/scene/Layer.h"
#include "play/board/UndoHistory.h"

namespace pixtarn {

/// One cell of the board, positioned by its centre. It shows the player's mark and, when asked to, records each change
/// as an undo step.
class CellItem : public Layer {
public:
    CellItem(UndoHistory* history, PuzzleType type);
    /// Without a history the cell records nothing.
    [[nodiscard]] static Ref<CellItem> createCellItem(UndoHistory* history, PuzzleType type);
    /// Makes this an empty cell at a place. The solution index is the palette index of its fill, or -1 for a blank.
    void updateCellItem(int col, int row, int solutionIndex, Size size, Point position);

    [[nodiscard]] Cell cell() const { return cell_; }
    [[nodiscard]] const Mark& mark() const { return mark_; }
    /// A blank cell is correct with or without its X.
    [[nodiscard]] bool isCorrectCell() const { return mark_.index == solutionIndex_; }

    /// A mark that looks like the present one is never recorded.
    void setMark(const Mark& mark, bool record);
    /// Ignores an index that the puzzle does not have.
    void fillColor(std::span<const Color> palette, int index, bool record);
    void fillColor4B(std::span<const Color> palette, int index, bool record) { fillColor(palette, index, record); }
    void fillX(bool record) { setMark(Mark::cross(), record); }
    void erase(bool record) { setMark(Mark::empty(), record); }

    /// The blink that shows a mistake; `finished` is called at its end.
    void animateColor(std::function<void()> finished);
    void animateX(std::function<void()> finished);

    /// A cell has no children until its first mark, which keeps a large board quick to build.
    void createCellAndGridXIfNeed();

private:
    void blink(Node& node, std::function<void()> finished);
    void animateFinish() {}

    UndoHistory* history_;
    PuzzleType puzzleType_;
    Cell cell_;
    int solutionIndex_ = -1;
    Mark mark_;
    ColorLayer* fill_ = nullptr;
    Node* cross_ = nullptr;
};

}  // namespace pixtarn

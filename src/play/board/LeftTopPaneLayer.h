#pragma once

#include <span>

#include "play/board/BoardUtil.h"
#include "play/board/NoteCellItem.h"

namespace pixtarn {

enum PanelType : int { PanelTypeLeft, PanelTypeTop };

/// The clue numbers of all rows, left of the grid, or of all columns, above it.
class LeftTopPaneLayer : public Layer {
public:
    LeftTopPaneLayer(const BoardUtil& util, const PuzzleItem& puzzle, PanelType type);
    /// Null for a value that is no `PanelType`.
    [[nodiscard]] static Ref<LeftTopPaneLayer> create(const BoardUtil& util, const PuzzleItem& puzzle, PanelType type);

    /// The numbers of one row or column, in clue order.
    [[nodiscard]] std::span<NoteCellItem* const> numbers(int line) const { return lines_[line].numbers; }
    void resetAllNotes();
    /// Lines the clues up with a grid whose cells have this side. The numbers keep their size.
    void scaleNote(float cell);

private:
    struct Line {
        Node* layer;
        std::vector<NoteCellItem*> numbers;
    };

    void addLine(const NoteNumberLine& clues, const PuzzleItem& puzzle, Size numberSize, const DigitStyle& style);

    bool isLeft_;
    Size lineSize_;
    std::vector<Line> lines_;
};

/// Marks every number of a line not done.
void resetNoteLine(std::span<NoteCellItem* const> numbers);
[[nodiscard]] bool isAllNoteDone(std::span<NoteCellItem* const> numbers);

}  // namespace pixtarn

/*
 * Builds a clue panel as one child layer per row or column, each holding its number items. The
 * constructor fixes the panel's depth, adds the lines and then calls `scaleNote`, which alone
 * places them along the grid. A later zoom needs only `scaleNote` again, since the numbers keep
 * their places within their line.
 */
#include "play/board/LeftTopPaneLayer.h"

namespace pixtarn {

LeftTopPaneLayer::LeftTopPaneLayer(const BoardUtil& util, const PuzzleItem& puzzle, PanelType type)
    : isLeft_(type == PanelTypeLeft) {
    const float cell = util.cellSide();
    const float unit = isLeft_ ? util.noteSide() : util.noteSide() + BoardUtil::kTopNoteExtra;
    // With a note size of 20 and 3 units, a left panel is 5 + 3 * 20 = 65 deep and a top panel 5 +
    // 3 * 24 = 77. `addLine` relies on `lineSize_`, so it is set before the loop.
    const float depth = BoardUtil::kMargin + unit * static_cast<float>(isLeft_ ? util.leftUnits : util.topUnits);
    lineSize_ = isLeft_ ? Size{depth, cell} : Size{cell, depth};

    const DigitStyle style = DigitStyle::forNoteSize(util.noteSize);
    for (const NoteNumberLine& clues : isLeft_ ? puzzle.rowClues : puzzle.columnClues) {
        addLine(clues, puzzle, isLeft_ ? Size{unit, cell} : Size{cell, unit}, style);
    }
    scaleNote(cell);
}

Ref<LeftTopPaneLayer> LeftTopPaneLayer::create(const BoardUtil& util, const PuzzleItem& puzzle, PanelType type) {
    if (type != PanelTypeLeft && type != PanelTypeTop) return nullptr;
    return std::make_shared<LeftTopPaneLayer>(util, puzzle, type);
}

void LeftTopPaneLayer::addLine(const NoteNumberLine& clues, const PuzzleItem& puzzle, Size numberSize,
                               const DigitStyle& style) {
    Line line{addChild(Layer::create(lineSize_)), {}};
    for (const NoteNumberItem& clue : clues.items) {
        const Color background = puzzle.type == PuzzleTypeColor ? puzzle.palette[clue.colorIndex] : kTransparent;
        line.numbers.push_back(line.layer->addChild(NoteCellItem::createCellItem(
            isLeft_ ? NoteCellTypeLeft : NoteCellTypeTop, puzzle.type, clue.count, style, numberSize, background)));
    }

    // The last number stands next to the grid.
    float distance = BoardUtil::kMargin;
    for (std::size_t count = line.numbers.size(); count > 0; --count) {
        NoteCellItem& number = *line.numbers[count - 1];
        number.setPosition(isLeft_ ? Point{lineSize_.width - distance - number.width(), 0} : Point{0, distance});
        distance += isLeft_ ? number.width() : number.height();
    }
    // Lines are added only during construction, so the spans from `numbers` stay valid as long as
    // the panel lives.
    lines_.push_back(std::move(line));
}

void LeftTopPaneLayer::resetAllNotes() {
    for (const Line& line : lines_) resetNoteLine(line.numbers);
}

void LeftTopPaneLayer::scaleNote(float cell) {
    const auto count = static_cast<int>(lines_.size());
    const float length = gridLength(count, cell);
    setContentSize(isLeft_ ? Size{lineSize_.width, length} : Size{length, lineSize_.height});
    for (int i = 0; i < count; ++i) {
        const float middle = cellOffset(i, cell) + cell / 2;
        if (isLeft_) {
            // Row 0 is the top one but y grows upwards, hence the subtraction from the full
            // length.
            lines_[i].layer->place(anchor::kLeft, {0, length - middle});
        } else {
            lines_[i].layer->place(anchor::kBottom, {middle, 0});
        }
    }
}

void resetNoteLine(std::span<NoteCellItem* const> numbers) {
    for (NoteCellItem* number : numbers) number->doneItem(false);
}

// A line without any numbers counts as done.
bool isAllNoteDone(std::span<NoteCellItem* const> numbers) {
    return std::ranges::all_of(numbers, &NoteCellItem::isDoneItem);
}

}  // namespace pixtarn

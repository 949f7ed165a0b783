/*
 * Keeps one cell's mark and shows it with two child nodes, a coloured square and an X, of which at
 * most one is visible. Painting, crossing out and erasing all go through `setMark`, which records
 * the undo step, stores the mark and then updates the nodes. The nodes are built on first use and
 * dropped when `updateCellItem` gives the cell a new place.
 */
#include "play/board/CellItem.h"

#include <cmath>

#include "ui/Elements.h"

namespace pixtarn {
namespace {

constexpr float kBlinkPhase = 0.27f;

// A side of 115 gives 4 and a side of 60 gives 2, while small cells still get 1.
float fillInset(float side) {
    return std::max(1.0f, std::floor(side * 4 / 115));
}

}  // namespace

CellItem::CellItem(UndoHistory* history, PuzzleType type) : Layer(Size{}), history_(history), puzzleType_(type) {
    setPositionUsesAnchor(true);
}

Ref<CellItem> CellItem::createCellItem(UndoHistory* history, PuzzleType type) {
    return std::make_shared<CellItem>(history, type);
}

void CellItem::updateCellItem(int col, int row, int solutionIndex, Size size, Point position) {
    cell_ = {col, row};
    // Any negative index becomes -1, the index that empty and crossed marks carry, so
    // `isCorrectCell` can simply compare.
    solutionIndex_ = std::max(solutionIndex, -1);
    mark_ = Mark::empty();
    setContentSize(size);
    setPosition(position);
    removeAllChildren();
    // The children are gone, and a null `fill_` is what makes the next mark build new ones in the
    // new size.
    fill_ = nullptr;
    cross_ = nullptr;
}

void CellItem::setMark(const Mark& mark, bool record) {
    // This has to come before `mark_` is overwritten, as the step holds both the old and the new
    // mark.
    if (record && history_ && !mark.looksLike(mark_)) {
        history_->add({HistoryState::createCellState(cell_, puzzleType_, mark_, mark)});
    }
    mark_ = mark;
    createCellAndGridXIfNeed();
    cross_->setVisible(mark.isCross());
    fill_->setVisible(mark.isFill());
    if (mark.isFill()) fill_->setColor(mark.color);
}

void CellItem::fillColor(std::span<const Color> palette, int index, bool record) {
    if (const auto fill = fillMark(puzzleType_, palette, index)) setMark(*fill, record);
}

void CellItem::createCellAndGridXIfNeed() {
    if (fill_) return;
    const float inset = fillInset(width());
    const float side = std::max(width() - 2 * inset, 1.0f);
    fill_ = addChild(ColorLayer::create(kInkColor, {side, side}));
    fill_->place(anchor::kCenter, contentSize().center());
    fill_->setVisible(false);
    cross_ = addChild(createSprite("x-grid.png"), contentSize().center());
    cross_->scaleToSize(contentSize());
    cross_->setVisible(false);
}

void CellItem::animateColor(std::function<void()> finished) {
    createCellAndGridXIfNeed();
    blink(*fill_, std::move(finished));
}

void CellItem::animateX(std::function<void()> finished) {
    createCellAndGridXIfNeed();
    blink(*cross_, std::move(finished));
}

void CellItem::blink(Node& node, std::function<void()> finished) {
    using namespace action;
    // An interrupted blink may have left the node half faded, so each one starts from full
    // opacity.
    node.stopAllActions();
    node.setOpacity(255);
    node.runAction(sequence({fadeOut(kBlinkPhase), fadeIn(kBlinkPhase), fadeOut(kBlinkPhase), fadeIn(kBlinkPhase),
                             call([this] { animateFinish(); }), call(std::move(finished))}));
}

}  // namespace pixtarn

#pragma once

#include "platform/scene/Layer.h"
#include "play/puzzle/PuzzleItem.h"

namespace pixtarn {

enum NoteCellType { NoteCellTypeLeft, NoteCellTypeTop };

/// How the digits of a board's clues are drawn.
struct DigitStyle {
    int folder = 0;  ///< The nominal size of the digit pictures.
    float gap = 0;   ///< Kept free on either side of a number.
    float scale = 1;

    [[nodiscard]] static DigitStyle forNoteSize(int noteSize);
};

/// Whether dark digits are the readable ones on this colour.
[[nodiscard]] bool isLightColor(Color color);

/// One clue number, made of digit pictures; in a colour puzzle it stands on its run's colour.
class NoteCellItem : public Layer {
public:
    NoteCellItem(NoteCellType type, PuzzleType puzzleType, int number, const DigitStyle& style, Size size,
                 Color background);
    /// A row clue of several digits widens, up to twice `size`; beyond that, and in a column clue, the digits shrink.
    [[nodiscard]] static Ref<NoteCellItem> createCellItem(NoteCellType type, PuzzleType puzzleType, int number,
                                                          const DigitStyle& style, Size size, Color background);

    [[nodiscard]] int number() const { return number_; }
    /// A done number is crossed out in a colour puzzle and dimmed in a black-and-white one.
    void doneItem(bool done);
    [[nodiscard]] bool isDoneItem() const;

private:
    void addDigits(NoteCellType type, const DigitStyle& style, const char* filePrefix);

    int number_;
    Node* cross_ = nullptr;  ///< Only in a colour puzzle.
};

}  // namespace pixtarn

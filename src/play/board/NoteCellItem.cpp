/*
 * Draws one clue number as a row of digit pictures and remembers whether it is done.
 * DigitStyle::forNoteSize derives picture set, gap and scale from the clue's size, and the
 * constructor hands such a style to addDigits, which creates, sizes and centres the digits. The
 * done state has no field of its own: doneItem writes it into the cross's visibility or the item's
 * opacity, and isDoneItem reads it back from there.
 */
#include "play/board/NoteCellItem.h"

#include <span>

#include <fmt/core.h>

#include "ui/Elements.h"

namespace pixtarn {
namespace {

constexpr int kDoneOpacity = 100;
constexpr float kCrossPictureSide = 140;
constexpr float kDigitShare = 0.71f;

struct SizeStep {
    int upToNoteSize;
    float value;
};
constexpr SizeStep kFolders[] = {{14, 15}, {19, 20}, {29, 30}, {39, 40}, {59, 60}, {89, 90}};
constexpr float kLargestFolder = 130;
constexpr SizeStep kGaps[] = {{20, 1.5f}, {25, 3}, {30, 4}, {40, 5}, {50, 6}, {60, 7}, {70, 8}};
constexpr float kLargestGap = 9;

// The first step that reaches noteSize wins, so the tables must stay in ascending order.
float valueFor(int noteSize, std::span<const SizeStep> steps, float beyond) {
    for (const SizeStep& step : steps) {
        if (noteSize <= step.upToNoteSize) return step.value;
    }
    return beyond;
}

}  // namespace

// For 40 the folder is 60 and the gap 5; the target side is min(30, 28.4), so the scale is 28.4 /
// 60, about 0.47.
DigitStyle DigitStyle::forNoteSize(int noteSize) {
    const auto side = static_cast<float>(noteSize);
    const float folder = valueFor(noteSize, kFolders, kLargestFolder);
    // The gaps must leave something of even the tiniest clue.
    const float gap = std::min(valueFor(noteSize, kGaps, kLargestGap), side / 4);
    return {static_cast<int>(folder), gap, std::min(side - 2 * gap, side * kDigitShare) / folder};
}

bool isLightColor(Color color) {
    // The weights add up to 1023, so white gives 254; pure green (149) is light, pure red (76) is
    // not.
    return (306 * color.r + 601 * color.g + 116 * color.b) / 1024 >= 128;
}

NoteCellItem::NoteCellItem(NoteCellType type, PuzzleType puzzleType, int number, const DigitStyle& style, Size size,
                           Color background)
    : Layer(size), number_(number) {
    // Lets the dimming in doneItem reach the digit pictures.
    setCascadeOpacity(true);
    if (puzzleType == PuzzleTypeBlack) {
        addDigits(type, style, "bn");
        return;
    }
    const bool light = isLightColor(background);
    addDigits(type, style, light ? "n" : "wn");
    // Added after the digits, because addDigits places every child it finds and may widen the
    // item, whose final size the background and the cross need.
    addChild(ColorLayer::create(background, contentSize()), -1);
    cross_ = addChild(createSprite(light ? "note-cross-black.png" : "note-cross-white.png"), contentSize().center());
    cross_->setScale(std::min(width(), height()) / kCrossPictureSide);
    cross_->setVisible(false);
}

Ref<NoteCellItem> NoteCellItem::createCellItem(NoteCellType type, PuzzleType puzzleType, int number,
                                               const DigitStyle& style, Size size, Color background) {
    return std::make_shared<NoteCellItem>(type, puzzleType, number, style, size, background);
}

void NoteCellItem::addDigits(NoteCellType type, const DigitStyle& style, const char* filePrefix) {
    // There is no picture of a minus sign, and no run shorter than 0.
    const std::string digits = std::to_string(std::max(number_, 0));
    float naturalWidth = 0;
    for (const char digit : digits) {
        naturalWidth +=
            addChild(createSprite(fmt::format("note/{}/{}{}.png", style.folder, filePrefix, digit)))->width();
    }

    float scale = style.scale;
    if (digits.size() > 1) {
        if (type == NoteCellTypeLeft) {
            // At width 40 and gap 5, digits of 50 widen the item to 60; digits of 100 stop at 80
            // and are then shrunk to fit.
            setContentSize({std::clamp(naturalWidth * scale + 2 * style.gap, width(), 2 * width()), height()});
        }
        if (naturalWidth * scale > width()) scale = width() / naturalWidth;
    }

    float left = (width() - naturalWidth * scale) / 2;
    for (const Ref<Node>& digit : children()) {
        digit->setScale(scale);
        digit->place(anchor::kLeft, {left, height() / 2});
        left += digit->width() * scale;
    }
}

void NoteCellItem::doneItem(bool done) {
    if (cross_) {
        cross_->setVisible(done);
    } else {
        setOpacity(done ? kDoneOpacity : 255);
    }
}

bool NoteCellItem::isDoneItem() const {
    return cross_ ? cross_->isVisible() : opacity() == kDoneOpacity;
}

}  // namespace pixtarn

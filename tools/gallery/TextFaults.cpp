/*
 * Finds faulty texts by geometry alone. textFaults first walks the shown nodes and keeps the
 * labels that are still visible, then tests each one against the screen, its own box and the
 * labels after it. lettersOf supplies the rectangles for this.
 */
#include "TextFaults.h"

#include <fmt/core.h>

#include "ui/DialogBase.h"
#include "ui/InforNotifyLayer.h"

namespace pixtarn {
namespace {

/// Lines have some air around their letters.
constexpr float kTolerance = 8;

/// Where the letters are on the screen, as opposed to the box that they stand in.
Rect lettersOf(const Label& label) {
    const Rect box = label.screenBox();
    // Ratio of the size on the screen to the label's own size, so that scaled parents are
    // accounted for.
    const float scale = box.height / label.height();
    const Size natural = measureText(label.text(), {.fontSize = label.fontSize(), .bold = label.isBold()});
    const Size size = Size{std::min(natural.width, label.width()), label.textSize().height} * scale;
    // With a box at x 100 and 300 wide, letters 200 wide and a share of 0.5, the letters start at
    // 150.
    const float left = box.x + (box.width - size.width) * shareBefore(label.alignment());
    return Rect::of({left, box.center().y - size.height / 2}, size);
}

}  // namespace

std::vector<std::string> textFaults(const Driver& driver) {
    std::vector<const Label*> labels;
    for (const Node* node : driver.shownNodes()) {
        // Relies on nodes coming in drawing order, back to front: a visible layer this high
        // discards the labels collected before it, and its own follow.
        if (node->zOrder() >= ToastLayerZOrder && node->opacity() > 0) labels.clear();
        if (dynamic_cast<const ColorLayer*>(node) && node->opacity() == 255) {
            // An opaque layer hides a label once it covers the middle of its letters.
            std::erase_if(labels,
                          [&](const Label* below) { return node->screenBox().contains(lettersOf(*below).center()); });
        }
        const auto* label = dynamic_cast<const Label*>(node);
        if (label && label->text().find_first_not_of(' ') != std::string::npos) labels.push_back(label);
    }

    std::vector<std::string> faults;
    for (auto next = labels.begin(); next != labels.end();) {
        // Moves on before comparing, so each pair is tested once and no label against itself.
        const Label& label = **next++;
        const Rect letters = lettersOf(label);
        if (letters.x < 0 || letters.right() > visibleSize().width + 1) {
            faults.push_back(fmt::format("\"{}\" runs off the screen", label.text()));
        }
        if (label.textSize().height > label.height() + kTolerance) {
            faults.push_back(fmt::format("\"{}\" outgrows its box", label.text()));
        }
        for (const Label* other : std::vector(next, labels.end())) {
            const Rect shared = letters.intersection(lettersOf(*other));
            // Boxes of neighbouring lines may share up to 8 units of height without a fault.
            if (shared.width > 0 && shared.height > kTolerance) {
                faults.push_back(fmt::format("\"{}\" runs into \"{}\"", label.text(), other->text()));
            }
        }
    }
    return faults;
}

}  // namespace pixtarn

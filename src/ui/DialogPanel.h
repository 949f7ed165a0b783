#pragma once

#include <string>
#include <vector>

#include "ui/Elements.h"
#include "ui/LayerBase.h"

namespace pixtarn {

/// The white panel of a dialog, filled row by row from its lower edge upwards. It grows with its rows, stays in the
/// middle of the screen and shrinks to fit a narrow one. A row whose text is empty takes no room.
class DialogPanel : public LayerBaseAnchor {
public:
    static constexpr float kStandardWidth = 1250;

    struct Choice {
        std::string text;
        Color (*color)();
        Callback chosen;
    };

    struct TextRow {
        float fontSize;
        Color color;
        float width;
        float gapBelow;
        TextAlign align = TextAlign::Center;
        bool bold = false;
    };

    explicit DialogPanel(float panelWidth);
    [[nodiscard]] static Ref<DialogPanel> create(float panelWidth = kStandardWidth);

    /// Any node, centred, `gapBelow` above the row before it.
    void addRow(Ref<Node> row, float gapBelow = 0);
    void addGap(float gap);
    void addText(const std::string& text, const TextRow& style);

    // The standard rows.

    /// Text buttons side by side under a line.
    void addChoices(std::vector<Choice> choices);
    /// One blue choice.
    void addActionButton(const std::string& text, Callback clicked);
    void addMessage(const std::string& text);
    void addTitle(const std::string& text, float gapBelow = 92);
    /// The round button that hangs under the panel.
    void addCloseButton(Callback clicked);

private:
    void layOut();

    NineSliceSprite* panel_;
    Node* closeButton_ = nullptr;
    float filled_ = 0;
};

}  // namespace pixtarn

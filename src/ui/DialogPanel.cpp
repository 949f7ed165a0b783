/*
 * Stacks rows in a nine-slice panel and tracks the used height in filled_, which is where the next
 * row starts. Rows are therefore added from the bottom of the dialog to the top. The text and
 * choice methods all end in addRow, which places the node and then lets addGap advance filled_ and
 * call layOut. layOut resizes the panel and moves the close button to match.
 */
#include "ui/DialogPanel.h"

#include <cmath>

#include "services/ColorDef.h"
#include "ui/ImageButton.h"
#include "ui/TextButton.h"

namespace pixtarn {

namespace {

constexpr float kNarrowScreenMargin = 60;
constexpr float kTopPadding = 92;
constexpr float kTextInset = 70;
constexpr float kChoiceHeight = 175;
constexpr float kLine = 3;
constexpr float kCloseButtonGap = 200;

}  // namespace

DialogPanel::DialogPanel(float panelWidth)
    : panel_(addChild(createNineSlice("dlg-back.png", {panelWidth, 0}), contentSize().center())) {
    setPosition(contentSize().center());
    // The whole layer is scaled, rows and close button included. With a width of 1000 and a panel
    // of 1250 the scale is 940 / 1250 = 0.752, which leaves 30 free on each side.
    if (width() < panelWidth) setScale((width() - kNarrowScreenMargin) / panelWidth);
    layOut();
}

Ref<DialogPanel> DialogPanel::create(float panelWidth) {
    return std::make_shared<DialogPanel>(panelWidth);
}

void DialogPanel::addRow(Ref<Node> row, float gapBelow) {
    // Placing comes first, because the next line moves the row into the panel and advances
    // filled_.
    row->place(anchor::kBottom, {panel_->width() / 2, filled_ + gapBelow});
    addGap(gapBelow + panel_->addChild(std::move(row))->height());
}

void DialogPanel::addGap(float gap) {
    // Cutting the fraction keeps rows on whole coordinates: 178 filled plus 146.5 gives 324.
    filled_ = std::trunc(filled_ + gap);
    layOut();
}

void DialogPanel::addText(const std::string& text, const TextRow& style) {
    if (text.empty()) return;
    // The height of 0 lets a long text wrap and make its row, and so the panel, taller.
    auto label = createBoxedLabel(text, style.fontSize, style.color, {style.width, 0}, style.align);
    label->setBold(style.bold);
    addRow(std::move(label), style.gapBelow);
}

void DialogPanel::addChoices(std::vector<Choice> choices) {
    auto row = Layer::create({panel_->width(), kChoiceHeight + kLine});
    // The choices share the width evenly: two on a panel of 1250 get 625 each, with a separator at
    // x = 625.
    const Size size{row->width() / static_cast<float>(choices.size()), kChoiceHeight};
    float left = 0;
    for (Choice& choice : choices) {
        row->addChild(TextButton::createButton(size, std::move(choice.text), choice.color,
                                               ColorDef::getDialogBtnTextPressColor, 72, std::move(choice.chosen)),
                      size.center() + Point{left, 0})
            ->setCascadeOpacity(true);
        // The first choice starts at 0 and has no neighbour on its left, so it gets no line.
        if (left > 0) addSeparator(*row, {left, 0, kLine, kChoiceHeight});
        left += size.width;
    }
    addSeparator(*row, {0, kChoiceHeight, row->width(), kLine});
    addRow(std::move(row));
}

void DialogPanel::addActionButton(const std::string& text, Callback clicked) {
    if (!text.empty()) addChoices({{text, ColorDef::getCommonBlueColor, std::move(clicked)}});
}

void DialogPanel::addMessage(const std::string& text) {
    addText(text, {58, ColorDef::getDialogTextColor(), panel_->width() - 2 * kTextInset, 80});
}

void DialogPanel::addTitle(const std::string& text, float gapBelow) {
    addText(text, {72, ColorDef::getHeaderTitleTextColor(), panel_->width() - 2 * kTextInset, gapBelow});
}

void DialogPanel::addCloseButton(Callback clicked) {
    // A child of this layer and not of panel_, so layOut has to move it whenever the panel grows.
    closeButton_ =
        addChild(ImageButton::createButton({130, 130}, "dlg-close.png", "dlg-close-press.png", std::move(clicked)));
    layOut();
}

void DialogPanel::layOut() {
    panel_->setContentSize({panel_->width(), filled_ + kTopPadding});
    if (!closeButton_) return;
    // With 400 filled the panel is 492 high, so the top of the button lies 246 + 200 = 446 below
    // the panel's middle.
    closeButton_->place(anchor::kTop,
                        panel_->position() - Point{0, std::trunc(panel_->height() / 2) + kCloseButtonGap});
}

}  // namespace pixtarn

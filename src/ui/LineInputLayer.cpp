/*
 * Builds a dialog around a text field and passes what is typed, as parsed ranges, to the delegate.
 * A press of the action button tidies the text, then `handOver` parses it and asks the delegate.
 * The dialog closes only if both accept; otherwise a sound plays and it stays open for another
 * try.
 */
#include "ui/LineInputLayer.h"

#include "services/AudioHelper.h"
#include "services/ColorDef.h"
#include "services/Utility.h"
#include "ui/DialogPanel.h"
#include "ui/TextInputLayer.h"

namespace pixtarn {

namespace {

constexpr Size kFieldSize{1070, 160};
constexpr Color kFieldColor{245, 245, 245};

}  // namespace

LineInputLayer::LineInputLayer(const std::string& title, const std::string& message, const std::string& placeholder,
                               const std::string& buttonText, LineInputLayerDelegate* delegate, Value context)
    : delegate_(delegate), context_(std::move(context)) {
    setTag(ModalLayerTag);
    DialogPanel* panel = addChild(DialogPanel::create());
    panel->addActionButton(buttonText, [this] { okButtonClicked(); });
    // Without a field `editBox_` stays null, and the action button then does nothing.
    if (!message.empty()) panel->addRow(createField(placeholder), 50);
    panel->addText(message, {58, ColorDef::getDialogTextColor(), kFieldSize.width, 6, TextAlign::Left});
    panel->addTitle(title);
    panel->addCloseButton([this] { exitDialog(); });
}

Ref<LineInputLayer> LineInputLayer::create(const std::string& title, const std::string& message,
                                           const std::string& placeholder, const std::string& buttonText,
                                           LineInputLayerDelegate* delegate, Value context) {
    return std::make_shared<LineInputLayer>(title, message, placeholder, buttonText, delegate, std::move(context));
}

Ref<Node> LineInputLayer::createField(const std::string& placeholder) {
    auto field = ColorLayer::create(kFieldColor, kFieldSize);
    editBox_ = field->addChild(createEditBox(kFieldSize, placeholder), kFieldSize.center());
    return field;
}

void LineInputLayer::okButtonClicked() {
    if (!delegate_ || !editBox_) return;
    std::string text = glTrim(editBox_->text());
    // Line breaks inside the text are dropped, not read as separators: a 1 and a 2 on separate
    // lines become 12.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    // Blanks alone are ignored in silence, while an entirely empty field goes on to fail in
    // `parseNumberRanges` and plays the sound.
    const bool onlyBlanks = text.empty() && !editBox_->text().empty();
    if (onlyBlanks) return;

    if (handOver(text)) {
        exitDialog();
    } else {
        playSoundFile("invalid");
    }
}

// Needs a non-null `delegate_`, which `okButtonClicked` has checked. "3,15-27" arrives as {3, 3}
// and {15, 27}, which a delegate with the default `didSelectLineNumbers` refuses.
bool LineInputLayer::handOver(const std::string& text) {
    const auto ranges = parseNumberRanges(text);
    return ranges && delegate_->didSelectLineNumbers(*ranges);
}

void LineInputLayer::exitDialog() {
    playSoundFile("btn");
    removeFromParent();
}

}  // namespace pixtarn

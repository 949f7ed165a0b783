/*
 * Keeps UTF-8 text, a caret in bytes and the input method's unfinished composition, and shows them
 * through a label, a placeholder and a caret bar. The input router holds the focus, and
 * `isEditing` asks it instead of storing a flag. Text from outside passes through `typable`, which
 * keeps the size limit and whole characters. Edits change the state first and then call `refresh`,
 * which lays everything out again.
 */
#include "platform/widgets/EditBox.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneWalk.h"

namespace pixtarn {
namespace {

constexpr float kPadding = 16;
constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::size_t kMaxBytes = 256;
constexpr std::string_view kBlinkTimer = "blink";

// In UTF-8 every byte of a character after its first has the form 10xxxxxx.
bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// For "é", two bytes long, offset 2 gives 0. Offset 0 stays 0.
std::size_t characterBefore(std::string_view text, std::size_t offset) {
    while (offset > 0 && isContinuation(text[--offset])) continue;
    return offset;
}

std::size_t characterAfter(std::string_view text, std::size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && isContinuation(text[offset])) ++offset;
    return offset;
}

/// Valid UTF-8 without line breaks or other control characters, cut between two characters to at most `room` bytes.
std::string typable(std::string_view text, std::size_t room) {
    std::string clean = makeValidUtf8(text);
    // Safe on single bytes because the text is valid by now: the bytes of longer characters are
    // all 0x80 or above.
    std::erase_if(clean, [](char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F; });
    // Starting at `room + 1` tests the byte at `room` first, so a character that ends exactly
    // there is kept. "aé" has three bytes; with room for two it is cut to "a".
    if (clean.size() > room) clean.resize(characterBefore(clean, room + 1));
    return clean;
}

}  // namespace

EditBox::EditBox(Size size, float fontSize, Color textColor)
    : label_(addChild(Label::create("", fontSize, textColor))),
      placeholder_(addChild(Label::create("", fontSize, textColor))),
      caretBar_(addChild(ColorLayer::create(textColor, {kCaretWidth, fontSize}))) {
    Node::setContentSize(size);
    setAnchor(anchor::kCenter);
    setTouchListener({.began = [this](const Touch& touch) {
        if (!screenBox().contains(touch.location)) return false;
        beginEditingAt(touch.location);
        return true;
    }});
    // Needs the content size and the three children, so it comes last.
    refresh();
}

Ref<EditBox> EditBox::create(Size size, float fontSize, Color textColor) {
    return std::make_shared<EditBox>(size, fontSize, textColor);
}

void EditBox::setText(std::string_view text) {
    text_ = typable(text, kMaxBytes);
    caret_ = text_.size();
    refresh();
}

void EditBox::setTextColor(Color color) {
    label_->setColor(color);
    caretBar_->setColor(color);
}

void EditBox::setPlaceholder(std::string text, Color color) {
    placeholder_->setText(std::move(text));
    placeholder_->setColor(color);
    refresh();
}

void EditBox::setMasked(bool masked) {
    masked_ = masked;
    refresh();
}

bool EditBox::isEditing() const {
    // `isRunning` is asked first, so a box outside a running scene does not need a `Runtime`; the
    // constructor gets here through `refresh`.
    return isRunning() && Runtime::current().input().textFocus() == this;
}

std::optional<Rect> EditBox::clipRect() const {
    // Only the sides clip: a field may be lower than its letters' accents and tails.
    return Rect{0, -height() / 2, width(), height() * 2};
}

void EditBox::beginEditingAt(Point screenPoint) {
    const float x = fromScreen(screenPoint).x - kPadding + scroll_;
    const auto distance = [&](std::size_t offset) { return std::abs(widthOf(text_.substr(0, offset)) - x); };
    // Walks left from the end while the gap before is nearer. With gaps at 0, 10, 20 and 30 and a
    // tap at 12, the distances 18, 8, 2 stop it at 10. On a tie the right one stays.
    caret_ = text_.size();
    while (caret_ > 0 && distance(characterBefore(text_, caret_)) < distance(caret_)) {
        caret_ = characterBefore(text_, caret_);
    }

    beginEditing();
}

void EditBox::beginEditing() {
    // Read before the focus is set, so that a tap during editing does not tell the delegate of a
    // second beginning.
    const bool begins = !isEditing();
    Runtime::current().input().setTextFocus(this);
    refresh();
    if (begins && delegate_) delegate_->editBoxEditingDidBegin(*this);
}

void EditBox::moveToNeighbour(bool forward) {
    // The fields that a tap would reach, from the top down and from left to right.
    const InputRouter& input = Runtime::current().input();
    std::vector<Ref<EditBox>> fields;
    SceneWalk::visitShown(sceneStack().root(), [&](const Ref<Node>& node, const Rect&, float) {
        auto field = std::dynamic_pointer_cast<EditBox>(node);
        if (field && input.wouldOfferTouch(*field, field->screenBox().center())) fields.push_back(std::move(field));
    });
    std::ranges::stable_sort(fields, [](const Ref<EditBox>& a, const Ref<EditBox>& b) {
        const Point p = a->screenBox().center();
        const Point q = b->screenBox().center();
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    });

    const auto self = std::ranges::find(fields, this, &Ref<EditBox>::get);
    if (self == fields.end() || fields.size() < 2) return;
    const auto index = static_cast<std::size_t>(self - fields.begin());
    // Wraps round at both ends. Going back adds `size - 1` because the index is unsigned: from 0
    // of three fields, (0 + 2) % 3 is 2.
    const Ref<EditBox> next = fields[(index + (forward ? 1 : fields.size() - 1)) % fields.size()];
    // Ends here before the neighbour begins, so the delegates hear the two in that order.
    endEditing();
    next->caret_ = next->text_.size();
    next->beginEditing();
}

void EditBox::releaseKeyboard() {
    InputRouter& input = Runtime::current().input();
    // `onExit` comes here too, even when another field has the focus, which must then be left
    // alone.
    if (input.textFocus() == this) input.setTextFocus(nullptr);
    composition_.clear();
    refresh();
}

void EditBox::endEditing() {
    releaseKeyboard();
    if (delegate_) delegate_->editBoxEditingDidEnd(*this);
}

void EditBox::insertText(std::string_view text) {
    // `text_` never exceeds the limit, so the subtraction cannot wrap. With 250 bytes used, 6
    // remain.
    const std::string added = typable(text, kMaxBytes - text_.size());
    text_.insert(caret_, added);
    caret_ += added.size();
    composition_.clear();
    refresh();
}

void EditBox::setComposition(std::string_view text) {
    // Kept apart from `text_`, so `text()` does not include it until it arrives through
    // `insertText`.
    composition_ = typable(text, kMaxBytes);
    refresh();
}

void EditBox::pressEditKey(EditKey key) {
    if (!composition_.empty()) return;  // The keys belong to the input method.
    // At either end of the text the neighbour equals the caret, so erasing removes nothing.
    const std::size_t before = characterBefore(text_, caret_);
    const std::size_t after = characterAfter(text_, caret_);
    switch (key) {
        case EditKey::Backspace:
            text_.erase(before, caret_ - before);
            [[fallthrough]];
        // Backspace continues here because the caret must move to where the erased character
        // began.
        case EditKey::Left:
            caret_ = before;
            break;
        case EditKey::Delete:
            text_.erase(caret_, after - caret_);
            break;
        case EditKey::Right:
            caret_ = after;
            break;
        case EditKey::Home:
            caret_ = 0;
            break;
        case EditKey::End:
            caret_ = text_.size();
            break;
        case EditKey::Return:
            // The delegate hears the end of editing before Return.
            endEditing();
            if (delegate_) delegate_->editBoxReturn(*this);
            break;
        case EditKey::NextField:
        case EditKey::PreviousField:
            moveToNeighbour(key == EditKey::NextField);
            break;
    }
    refresh();
}

std::string EditBox::shown(std::string_view text) const {
    if (!masked_) return std::string(text);
    std::string dots;
    // One dot for each first byte, so "é" gives one. Byte offsets do not fit the masked string;
    // cut the text first and mask it afterwards.
    for (const char byte : text) dots += isContinuation(byte) ? "" : "•";
    return dots;
}

float EditBox::widthOf(std::string_view text) const {
    return measureText(shown(text), {.fontSize = label_->fontSize()}).width;
}

void EditBox::refresh() {
    // The composition appears at the caret, and the caret bar stands behind it.
    const std::string beforeCaret = text_.substr(0, caret_) + composition_;
    label_->setText(shown(beforeCaret + text_.substr(caret_)));

    const float room = std::max(width() - 2 * kPadding, 1.0f);
    const float caretX = widthOf(beforeCaret);
    // Scrolls no further than the text needs, then keeps the caret in view. With room for 100, a
    // text 250 wide and the caret at 180, a scroll of 0 becomes 80. If the text shrinks to 120
    // with the caret at its end, 80 becomes 20.
    scroll_ = std::clamp(std::min(scroll_, std::max(0.0f, label_->width() - room)), caretX - room, caretX);
    label_->place(anchor::kLeft, {kPadding - scroll_, height() / 2});
    caretBar_->place(anchor::kCenter, {kPadding - scroll_ + caretX, height() / 2});

    // Tests the label, not `text_`, so a composition hides the placeholder too.
    placeholder_->setVisible(label_->text().empty());
    // Shrinks a long placeholder to fit but does not enlarge a short one; the inner minimum of 1
    // avoids dividing by zero.
    placeholder_->setScale(std::min(1.0f, room / std::max(placeholder_->width(), 1.0f)));
    placeholder_->place(anchor::kLeft, {kPadding, height() / 2});

    caretBar_->setVisible(isEditing());
    // Restarting the timer at each refresh keeps the caret solid for a full interval after every
    // edit. Outside editing no blink timer remains.
    unschedule(kBlinkTimer);
    if (isEditing()) {
        schedule(kBlinkTimer, kBlinkSeconds, [this](float) { caretBar_->setVisible(!caretBar_->isVisible()); });
    }
}

}  // namespace pixtarn

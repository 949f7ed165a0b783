#pragma once

#include <string>

#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"

namespace pixtarn {

class EditBox;

class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox&) {}
    /// After Return or a touch elsewhere; not when the box leaves the screen.
    virtual void editBoxEditingDidEnd(EditBox&) {}
    virtual void editBoxReturn(EditBox&) {}

protected:
};

/// A one-line text field without a back of its own, positioned by its centre. A tap starts the editing.
class EditBox : public Node, private TextFocus {
public:
    EditBox(Size size, float fontSize, Color textColor);
    [[nodiscard]] static Ref<EditBox> create(Size size, float fontSize, Color textColor);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setTextColor(Color color);
    void setPlaceholder(std::string text, Color color);
    /// Shows one mask character for each typed one.
    void setMasked(bool masked);
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    [[nodiscard]] bool isEditing() const;

protected:
    void onExit() override { releaseKeyboard(); }
    [[nodiscard]] std::optional<Rect> clipRect() const override;

private:
    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressEditKey(EditKey key) override;
    void endEditing() override;
    [[nodiscard]] Rect textArea() const override { return screenBox(); }

    void beginEditingAt(Point screenPoint);
    void beginEditing();
    /// Hands the keyboard to the next or the previous field of the screen, in their order on it.
    void moveToNeighbour(bool forward);
    void releaseKeyboard();
    [[nodiscard]] std::string shown(std::string_view text) const;
    [[nodiscard]] float widthOf(std::string_view text) const;
    void refresh();

    std::string text_;
    std::string composition_;
    std::size_t caret_ = 0;  ///< In bytes, always between two characters.
    float scroll_ = 0;
    bool masked_ = false;
    EditBoxDelegate* delegate_ = nullptr;
    Label* label_;
    Label* placeholder_;
    ColorLayer* caretBar_;
};

}  // namespace pixtarn

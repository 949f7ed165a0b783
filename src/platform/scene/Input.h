#pragma once

#include <functional>
#include <string_view>

#include "platform/render/Geometry.h"

namespace pixtarn {

/// The one finger on the screen, in design units from the lower-left corner of the visible area.
struct Touch {
    Point location;
    Point startLocation;
};

/// A node's part in touches. Any callback may be empty; without `began` every touch is claimed.
struct TouchListener {
    std::function<bool(const Touch&)> began;  ///< True claims the touch; only then do the others follow.
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallows = true;  ///< Whether a claimed touch is kept from the nodes behind.
};

enum class KeyCode { Back, Other };

/// `NextField` and `PreviousField` move the keyboard to the neighbouring text field, as Tab and Shift+Tab do.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, NextField, PreviousField };

/// What holds the keyboard while the player types.
class TextFocus {
public:
    virtual void insertText(std::string_view text) = 0;
    /// Text that an input method is still composing; it replaces the previous composition.
    virtual void setComposition(std::string_view text) = 0;
    virtual void pressEditKey(EditKey key) = 0;
    virtual void endEditing() = 0;
    /// Where the field lies on the screen, in design units.
    [[nodiscard]] virtual Rect textArea() const = 0;

protected:
    ~TextFocus() = default;
};

}  // namespace pixtarn

#pragma once

#include <span>
#include <string>

#include "platform/io/Value.h"
#include "ui/DialogBase.h"
#include "ui/NumberRanges.h"

namespace pixtarn {

class EditBox;

class LineInputLayerDelegate {
public:
    /// One typed number or range, with 0 <= first <= last. False refuses it and keeps the dialog open.
    virtual bool didSelectLineNumber(int first, int last) = 0;
    /// All that was typed, to be taken or refused as a whole. Unless a delegate takes lists, only one range is taken.
    virtual bool didSelectLineNumbers(std::span<const NumberRange> ranges) {
        return ranges.size() == 1 && didSelectLineNumber(ranges.front().first, ranges.front().last);
    }

protected:
    ~LineInputLayerDelegate() = default;
};

/// Asks for numbers and ranges such as "3,15-27". Without a message it has no input field. Add it to the screen.
class LineInputLayer : public DialogBase {
public:
    LineInputLayer(const std::string& title, const std::string& message, const std::string& placeholder,
                   const std::string& buttonText, LineInputLayerDelegate* delegate, Value context);
    [[nodiscard]] static Ref<LineInputLayer> create(const std::string& title, const std::string& message,
                                                    const std::string& placeholder, const std::string& buttonText,
                                                    LineInputLayerDelegate* delegate, Value context = {});

    virtual void exitDialogByBackKey() { exitDialog(); }

private:
    [[nodiscard]] Ref<Node> createField(const std::string& placeholder);
    void okButtonClicked();
    [[nodiscard]] bool handOver(const std::string& text);
    void exitDialog();

    LineInputLayerDelegate* delegate_;
    Value context_;
    EditBox* editBox_ = nullptr;
};

}  // namespace pixtarn

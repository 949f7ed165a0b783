#pragma once

#include <string>

#include "platform/io/Value.h"
#include "ui/DialogBase.h"

namespace pixtarn {

/// Hears the answer to a question, named by the context that it was asked with. The back key gives no answer.
class ConfirmLayerDelegate {
public:
    virtual void didDialogOKClicked(const Value& context) = 0;
    virtual void didDialogExitClicked(const Value& /*context*/) {}

protected:
    ~ConfirmLayerDelegate() = default;
};

/// A question with one action button and a close button. Add it to the screen.
class ConfirmLayer : public DialogBase {
public:
    ConfirmLayer(const std::string& title, const std::string& message, const std::string& buttonText,
                 ConfirmLayerDelegate* delegate, Value context);
    [[nodiscard]] static Ref<ConfirmLayer> create(const std::string& title, const std::string& message,
                                                  const std::string& buttonText, ConfirmLayerDelegate* delegate,
                                                  Value context = {});

    virtual void exitDialogByBackKey() { exitDialog(); }

private:
    void okButtonClicked();
    void exitDialog();

    ConfirmLayerDelegate* delegate_;
    Value context_;
};

}  // namespace pixtarn

#pragma once

#include <string>

#include "ui/DialogBase.h"

namespace pixtarn {

/// Hears the player's choice, before the dialog leaves the screen.
class ErrorLimitLayerDelegate {
public:
    virtual void continuePlayPuzzleFromErrorLimit() = 0;
    virtual void restartPlayPuzzleFromErrorLimit() = 0;
    virtual void closeErrorLimitRequst() = 0;

protected:
    ~ErrorLimitLayerDelegate() = default;
};

/// Offers a second chance or a restart after the last allowed mistake. An empty text leaves its part out.
class ErrorLimitLayer : public DialogBase {
public:
    ErrorLimitLayer(const std::string& title, const std::string& body, const std::string& secondChanceText,
                    const std::string& restartText, ErrorLimitLayerDelegate* delegate);
    [[nodiscard]] static Ref<ErrorLimitLayer> create(const std::string& title, const std::string& body,
                                                     const std::string& secondChanceText,
                                                     const std::string& restartText, ErrorLimitLayerDelegate* delegate);

    void restartBtnClicked() { choose(&ErrorLimitLayerDelegate::restartPlayPuzzleFromErrorLimit); }
    void secondChanceBtnClicked() { choose(&ErrorLimitLayerDelegate::continuePlayPuzzleFromErrorLimit); }
    void closeErrorLimit() { choose(&ErrorLimitLayerDelegate::closeErrorLimitRequst); }
    virtual void exitDialogByBackKey() { removeFromParent(); }

private:
    void choose(void (ErrorLimitLayerDelegate::*choice)());

    ErrorLimitLayerDelegate* delegate_;
};

}  // namespace pixtarn

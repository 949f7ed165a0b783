#pragma once

#include <string>

#include "ui/DialogBase.h"

namespace pixtarn {

/// Asks the player for a favour outside the game, with one button to accept and one to put it off.
class RequestDialog : public DialogBase {
public:
    void exitDialog() { removeFromParent(); }
    virtual void exitDialogByBackKey() { exitDialog(); }

protected:
    RequestDialog(const std::string& title, const std::string& message, const std::string& acceptText);

private:
    virtual void accept() = 0;
    void okButtonClicked();
    void latterButtonClicked() { exitDialog(); }
};

/// Asks for a rating in the store. Once accepted, it is never due again.
class ReqCommentLayer : public RequestDialog {
public:
    ReqCommentLayer();
    [[nodiscard]] static Ref<ReqCommentLayer> createLayer();

private:
    void accept() override;
};

/// Recommends another of our apps. Once accepted, it is never due again.
class ReqPromoteLayer : public RequestDialog {
public:
    ReqPromoteLayer();
    [[nodiscard]] static Ref<ReqPromoteLayer> createLayer();

private:
    void accept() override;
};

}  // namespace pixtarn

#pragma once

#include <string>

#include "online/Account.h"
#include "online/OnlinePage.h"
#include "services/GameLevel.h"
#include "ui/ConfirmLayer.h"

namespace pixtarn {

inline constexpr int ConfirmTagLogOut = 255;
inline constexpr int ConfirmTagDeleteAccount = 256;

/// The account page: head, name and points, with buttons to log out and to delete the account; or, logged out, the way
/// to the registration form.
class MeScene : public OnlinePage, public ConfirmLayerDelegate {
public:
    MeScene();
    [[nodiscard]] static Ref<Scene> createScene();

    /// An empty card for the figures of one difficulty.
    [[nodiscard]] static Ref<Layer> createDataItem(GameLevelType, int, int, int);

    void didDialogOKClicked(const Value& context) override;
    void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                const Value& userData) override;

private:
    void updatePageData();
    [[nodiscard]] Rect addHeadPicture(int headIndex);
    void showAccount();
    void showInvitation();
    void setButtonArea();

    void startLogin();
    void changeHeadBtnClicked();
    void deleteAccountBtnClicked() { ask("delete_account_text", ConfirmTagDeleteAccount); }
    void logOutBtnClicked() { ask("log_out_text", ConfirmTagLogOut); }
    void ask(std::string_view questionKey, int context);
    void requestDeleteAccount();

    void loginSucceedObserver() { updatePageData(); }
    void headIconChangedObserver();

    Node* panel_ = nullptr;
    Node* content_ = nullptr;
    Node* buttonArea_ = nullptr;
    Node* waitMask_ = nullptr;
    int currentHead_ = kNoHead;
    int chosenHead_ = kNoHead;
    Login loginBeforeDelete_;
};

}  // namespace pixtarn

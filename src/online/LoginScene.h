#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/Account.h"
#include "online/OnlinePage.h"
#include "platform/widgets/EditBox.h"

namespace pixtarn {

class Json;
class Sprite;
class TextInputLayer;
class UxActivityIndicator;

/// Other pages open the registration form; only its header leads to the login form.
enum LoginSceneType : int { LoginSceneTypeLogin, LoginSceneTypeRegister };

/// A typed name or password without the spaces around it and without line breaks.
[[nodiscard]] std::string cleanInput(std::string_view typed);

/// The account that a login or registration gives, or else the key of the text that says why not.
struct LoginAnswer {
    std::optional<Account> account{};
    std::string_view complaint{};
};
[[nodiscard]] LoginAnswer readLoginAnswer(const Json& answer, LoginSceneType form);

/// The login form and the registration form. Either stores the account, announces the login and returns to the page
/// that opened the registration form.
class LoginScene : public OnlinePage, private EditBoxDelegate {
public:
    explicit LoginScene(LoginSceneType type);
    [[nodiscard]] static Ref<Scene> createScene(LoginSceneType type);

    /// Puts the text in the status line.
    void showToast(std::string text);
    void cancelCurExistTask();
    void cancelRequest();
    /// Goes back without the click sound.
    void realGoback();

    void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                const Value& userData) override;

private:
    struct Credentials {
        std::string base64Name;
        std::string base64Password;
    };

    void buildLoginForm();
    void buildRegistrationForm();
    void addHeadPicture(float top);
    void addFields(float top, float statusGap);
    void addSubmitButton(float top, std::string_view textKey, std::function<void()> clicked);

    void loginBtnClicked();
    void registerBtnClicked();
    void navLoginBtnClicked();
    void iconHeaderClicked();
    void editBoxEditingDidBegin(EditBox&) override { cancelCurExistTask(); }
    void editBoxEditingDidEnd(EditBox&) override;

    /// Makes the page busy and gives what to send, or refuses the press.
    [[nodiscard]] std::optional<Credentials> beginSubmission();
    [[nodiscard]] bool isBusy() const;
    void parseExistTask(const Json& answer);
    void finishLogin(const Account& account);

    void didEnter() override;
    void willGoBack() override { cancelRequest(); }
    void onExitTransitionDidStart() override { cancelRequest(); }

    LoginSceneType type_;
    TextInputLayer* nameField_ = nullptr;
    TextInputLayer* passwordField_ = nullptr;
    Sprite* headPicture_ = nullptr;
    Label* statusLabel_ = nullptr;
    UxActivityIndicator* spinner_ = nullptr;
    int chosenHead_ = kNoHead;
};

}  // namespace pixtarn

/*
 * Runs the login form and the registration form, which share fields, status line, spinner and
 * answer handling and differ by type_. A submission passes through beginSubmission, which checks
 * the input and starts the spinner; the answer stops it, readLoginAnswer turns it into an account
 * or a complaint, and finishLogin stores the account and leaves. The registration form also asks
 * whether a name is free whenever its field is left. The spinner doubles as the busy flag, so each
 * form must have called addSubmitButton before any input is handled.
 */
#include "online/LoginScene.h"

#include <fmt/core.h>

#include "online/RegInforSelectScene.h"
#include "platform/io/Base64.h"
#include "platform/scene/Runtime.h"
#include "services/AudioHelper.h"
#include "services/ColorDef.h"
#include "services/Json.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "services/ScoreUtility.h"
#include "services/Utility.h"
#include "services/WebService.h"
#include "ui/HeaderLayer.h"
#include "ui/Overlay.h"
#include "ui/TextInputLayer.h"
#include "ui/UxActivityIndicator.h"

namespace pixtarn {

namespace {

constexpr std::string_view kExistTask = "ExistTask";
constexpr std::string_view kLoginTask = "HttpLoginTask";
constexpr std::string_view kRegisterTask = "HttpRegisterTask";

constexpr std::string_view kLoginText = "LOGIN_SCENE_TITLE";
constexpr std::string_view kRegisterText = "LOGIN_SCENE_BTN_REGISTER";
constexpr std::string_view kNameTakenText = "REGISTER_SCENE_USERNAME_EXIST";

constexpr float kFieldHeight = 196;
constexpr float kStatusIndent = 160;
constexpr float kStatusFontSize = 58;
/// Where a language's message would not fit one line at the usual size.
constexpr float kSmallestStatusFontSize = 40;
constexpr Color kStatusColor{255, 0, 0};

/// An absent number is 0. One of another type is not: it would wipe out the player's progress.
std::optional<int> readProgress(const Json& member) {
    return member.isPresent() ? member.integer() : 0;
}

}  // namespace

std::string cleanInput(std::string_view typed) {
    // Names and passwords are cleaned alike on both forms, so what was registered can be typed
    // again at login.
    return withoutLineBreaks(glTrim(typed));
}

LoginAnswer readLoginAnswer(const Json& answer, LoginSceneType form) {
    const auto status = answer["status"].integerInString();
    // The meaning of a status depends on the form: 1 is a wrong name or password at login, while 2
    // is a taken name at registration.
    if (form == LoginSceneTypeLogin && status == 1) return {.complaint = "REGISTER_SCENE_USERNAME_PWD_WRONG"};
    if (form == LoginSceneTypeRegister && status == 2) return {.complaint = kNameTakenText};

    const auto token = answer["token"].string();
    const auto name = answer["name"].string();
    const auto head = answer["head"].string();
    const auto score = readProgress(answer["score"]);
    const auto guanka = readProgress(answer["guanka"]);
    // An absent status is unequal to 0 as well. The account is taken whole or not at all, so one
    // unusable field cannot lead to a half-filled save.
    if (status != 0 || !token || !name || !head || !score || !guanka) return {.complaint = kFailureText};
    return {.account = Account{{*token, *name}, *head, *score, *guanka}};
}

LoginScene::LoginScene(LoginSceneType type) : type_(type) {
    if (type == LoginSceneTypeLogin) {
        buildLoginForm();
    } else {
        buildRegistrationForm();
    }
}

Ref<Scene> LoginScene::createScene(LoginSceneType type) {
    return Scene::create(std::make_shared<LoginScene>(type));
}

void LoginScene::buildLoginForm() {
    const HeaderLayer* header = addHeader(getLocalString(kLoginText));
    addFields(header->position().y - 80, 25);
    addSubmitButton(statusLabel_->boundingBox().y - 100, kLoginText, [this] { loginBtnClicked(); });
}

void LoginScene::buildRegistrationForm() {
    HeaderLayer* header = addHeader(getLocalString(kRegisterText));
    header->enableRightTextButtonWith(getLocalString(kLoginText), [this] { navLoginBtnClicked(); });
    addHeadPicture(header->position().y - 105);
    addFields(headPicture_->boundingBox().y - 113, 5);
    // Only registration listens for the end of editing; at login an existing name is what is
    // wanted.
    nameField_->setEditDelegate(this);
    addSubmitButton(passwordField_->boundingBox().y - 290, kRegisterText, [this] { registerBtnClicked(); });
}

void LoginScene::addHeadPicture(float top) {
    headPicture_ = addChild(createSprite(headImage(kNoHead)));
    headPicture_->place(anchor::kTop, {width() / 2, top});
    addChild(Label::create(getLocalString("REGISTER_HEAD_SELECT_TEXT"), 50, ColorDef::getBoardNumLabelColorWrong()))
        ->place(anchor::kTop, {width() / 2, headPicture_->boundingBox().y - 10});
    // Uses the picture's box, so the picture has to be placed first.
    addTapArea(*this, headPicture_->boundingBox(), [this] { iconHeaderClicked(); });
}

void LoginScene::addFields(float top, float statusGap) {
    const auto addField = [this](const char* icon, std::string_view placeholderKey, float fieldTop) {
        auto* field =
            addChild(TextInputLayer::createInput({width(), kFieldHeight}, icon, getLocalString(placeholderKey)));
        field->place(anchor::kTop, {width() / 2, fieldTop});
        return field;
    };
    nameField_ = addField("name.png", "LOGIN_SCENE_NAME_PLACEHOLDER", top);
    passwordField_ = addField("password.png", "LOGIN_SCENE_PASSWORD_PLACEHOLDER", nameField_->boundingBox().y - 3);
    passwordField_->setMasked(true);

    // The height is measured at the full font size, so the line keeps its place when showToast
    // picks a smaller one. The width runs from the indent to the right edge.
    const Size box{width() - kStatusIndent, naturalTextSize({}, kStatusFontSize).height + 30};
    statusLabel_ = addChild(createBoxedLabel({}, kStatusFontSize, kStatusColor, box, TextAlign::Left));
    statusLabel_->place(anchor::kTopLeft, {kStatusIndent, passwordField_->boundingBox().y - statusGap});
}

void LoginScene::addSubmitButton(float top, std::string_view textKey, std::function<void()> clicked) {
    addWideButton(*this, top, textKey, std::move(clicked));
    spinner_ = addChild(UxActivityIndicator::create(), Point{width() / 2, top + 50});
}

void LoginScene::didEnter() {
    // Shows the current choice on entering. The login form has no picture.
    if (headPicture_) showImage(*headPicture_, headImage(chosenHead_));
}

void LoginScene::navLoginBtnClicked() {
    push([] { return createScene(LoginSceneTypeLogin); });
}

void LoginScene::iconHeaderClicked() {
    playSoundFile("btn");
    push([this] { return RegInforSelectScene::createScene(chosenHead_, {}); });
}

void LoginScene::editBoxEditingDidEnd(EditBox&) {
    const std::string name = cleanInput(nameField_->getEditText());
    if (isBusy() || name.empty()) return;
    // An answer about an earlier name must not be shown for this one.
    cancelCurExistTask();
    showToast({});
    tasks().get(kExistTask, endpoint::userNameCheck(base64Encode(name)));
}

void LoginScene::loginBtnClicked() {
    const auto typed = beginSubmission();
    if (!typed) return;
    // Base64 contains neither quotes nor backslashes, so the values need no escaping in the JSON
    // text. Doubled braces stand for single ones.
    tasks().post(kLoginTask, endpoint::login(),
                 fmt::format(R"({{"name":"{}", "pwd":"{}"}})", typed->base64Name, typed->base64Password));
}

void LoginScene::registerBtnClicked() {
    const auto typed = beginSubmission();
    if (!typed) return;
    // A late answer to the name check would stop the spinner, and with it the busy state, while
    // the registration is still under way.
    cancelCurExistTask();
    ScoreUtility& progress = *ScoreUtility::getInstance();
    // The device's own stage and score go along, so the new account starts with the progress made
    // so far.
    tasks().post(kRegisterTask, endpoint::registration(),
                 fmt::format(R"({{"name":"{}","pwd":"{}","head":"{}","guanka":{},"score":{}}})", typed->base64Name,
                             typed->base64Password, chosenHead_, progress.getGuankaIndex(), progress.getScore()));
}

std::optional<LoginScene::Credentials> LoginScene::beginSubmission() {
    const std::string name = cleanInput(nameField_->getEditText());
    const std::string password = cleanInput(passwordField_->getEditText());
    // A second press during a request is refused just like an empty field.
    if (name.empty() || password.empty() || isBusy()) {
        playSoundFile("invalid");
        return std::nullopt;
    }
    playSoundFile("btn");
    showToast({});
    spinner_->startAnimating();
    return Credentials{base64Encode(name), base64Encode(password)};
}

bool LoginScene::isBusy() const {
    return spinner_->isAnimating();
}

void LoginScene::didReceiveResponseData(const std::string& tag, int status, const std::string& data, const Value&) {
    spinner_->stopAnimating();
    const Json json = Json::ofAnswer(status, data);
    // Name checks end here, so everything below is the answer to a login or registration.
    if (tag.starts_with(kExistTask)) return parseExistTask(json);

    const LoginAnswer answer = readLoginAnswer(json, type_);
    if (answer.account) {
        finishLogin(*answer.account);
    } else {
        showToast(getLocalString(answer.complaint));
    }
}

void LoginScene::parseExistTask(const Json& answer) {
    // A check that failed or has no status counts as 0 and stays silent; registration reports a
    // taken name itself. Here 1 means taken, unlike in readLoginAnswer.
    const int status = answer["status"].integerInString().value_or(0);
    if (status != 0) showToast(getLocalString(status == 1 ? kNameTakenText : "REGISTER_SCENE_INVALID_TEXT"));
}

void LoginScene::finishLogin(const Account& account) {
    // Saved before the notification, so that whoever receives it finds the new account in the
    // settings.
    account.save();
    NotificationCenter::postNotification(notification::kLoginSucceed);

    if (type_ == LoginSceneTypeLogin) {
        // The registration form lies under this one.
        SceneStack& stack = sceneStack();
        // Leaves both forms at once: from level 4 it goes to level 2, past the registration form
        // at 3, and never below level 1.
        navigate([&] { stack.popToLevel(std::max(1, stack.getSceneLevel(stack.runningScene()) - 2)); });
    } else {
        // A page opened in the last moment would leave this finished form behind on the stack.
        makeModal(*addChild(Layer::create()));
        scheduleOnce(0.2f, [this] { realGoback(); });
    }
}

void LoginScene::showToast(std::string text) {
    // The status line is one line high.
    float fontSize = kStatusFontSize;
    // Tries 58, 56 and so on down to 40. At 40 the text is shown even if it is still too wide.
    while (fontSize > kSmallestStatusFontSize && naturalTextSize(text, fontSize).width > statusLabel_->width()) {
        fontSize -= 2;
    }
    statusLabel_->setFontSize(fontSize);
    statusLabel_->setText(std::move(text));
}

void LoginScene::cancelCurExistTask() {
    tasks().cancel(kExistTask);
}

void LoginScene::cancelRequest() {
    cancelRequests();
    // With its request cancelled, no answer would come to stop the spinner.
    spinner_->stopAnimating();
}

void LoginScene::realGoback() {
    navigate([this] {
        // Inside the callback, so the requests are dropped only if navigate runs it.
        cancelRequest();
        internalgoback();
    });
}

}  // namespace pixtarn

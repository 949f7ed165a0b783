/*
 * Shows the stored login as a head, name and points with two buttons below, or an invitation to
 * register when nobody is logged in. updatePageData() picks between the two, and a login, a
 * logout, a new head and a confirmed deletion lead back to it. Both buttons go through ask(),
 * whose context number comes back to didDialogOKClicked(). Deletion runs in steps: a wait mask, a
 * one-second delay, the request with an immediate local logout, then an answer that either
 * confirms the logout or restores the login kept in loginBeforeDelete_.
 */
#include "online/MeScene.h"

#include <fmt/core.h>

#include "BuildSettings.h"
#include "online/LoginScene.h"
#include "online/RegInforSelectScene.h"
#include "services/AppParam.h"
#include "services/AudioHelper.h"
#include "services/ColorDef.h"
#include "services/Json.h"
#include "services/KbUserDefault.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "services/ScoreUtility.h"
#include "services/WebService.h"
#include "ui/HeaderLayer.h"
#include "ui/InforNotifyLayer.h"
#include "ui/StatusPanels.h"

namespace pixtarn {

namespace {

constexpr std::string_view kUpdateHeadTask = "HttpUpdateHeadTask";
constexpr std::string_view kDeleteAccountTask = "KDeleteAccountTask";

constexpr float kPanelHeight = 490;
constexpr float kPanelMargin = 60;
constexpr Size kButtonAreaSize{1440, 2560};
constexpr Size kButtonSize{1200, 190};

struct ButtonLook {
    const char* textKey;
    Color textColor;
    const char* image;
    float imageHeight;
};

constexpr ButtonLook kDeleteButton{"delete_account", {51, 51, 51}, "btn-back-white.png", 190};
constexpr ButtonLook kLogOutButton{"log_out", kWhite, "btn-back-blue.png", 178};

float buttonFontSize(language::Index language) {
    switch (language) {
        case language::kEnglish:
            return 56;
        case language::kSpanish:
        case language::kJapanese:
            return 60;
        case language::kFrench:
            return 72;
        case language::kKorean:
            return 70;
        default:
            return 65;
    }
}

// The layer under the picture and text takes the tap, so both buttons respond over the same 190
// units although the blue picture is 178 high.
void addButton(Node& area, float bottom, const ButtonLook& look, Callback clicked) {
    Node* button = area.addChild(Layer::create(kButtonSize), Point{(area.width() - kButtonSize.width) / 2, bottom});
    button->addChild(createNineSlice(look.image, {kButtonSize.width, look.imageHeight}), kButtonSize.center());
    const float fontSize = buttonFontSize(AppParam::getInstance()->getLang());
    button->addChild(Label::create(getLocalString(look.textKey), fontSize, look.textColor), kButtonSize.center())
        ->setBold(true);
    addTapArea(*button, std::move(clicked));
}

/// A line of the account block, shrunk where it would run off the panel.
Label* addLine(Node& block, std::string text, float fontSize, Color color, Point boxPoint, Point target) {
    Label* label = block.addChild(Label::create(std::move(text), fontSize, color));
    // What is left between the line's left edge and the panel's margin; the callers pass left-hand
    // anchors, so target.x is that edge. In a block 1440 wide with target.x at 400, room is 980,
    // and a label 1225 wide is scaled to 0.8.
    const float room = block.width() - kPanelMargin - target.x;
    if (label->width() > room) label->setScale(room / label->width());
    label->place(boxPoint, target);
    return label;
}

}  // namespace

MeScene::MeScene() {
    observe(notification::kLoginSucceed, [this](const Value&) { loginSucceedObserver(); });
    observe(notification::kChangeHeadIcon, [this](const Value&) { headIconChangedObserver(); });

    const HeaderLayer* header = addHeader(getLocalString("ME"));
    panel_ = addChild(createNineSlice("me-login-back.png", {width(), kPanelHeight}));
    panel_->place(anchor::kTopLeft, header->position());
    updatePageData();
}

Ref<Scene> MeScene::createScene() {
    return Scene::create(std::make_shared<MeScene>());
}

Ref<Layer> MeScene::createDataItem(GameLevelType, int, int, int) {
    auto item = Layer::create({visibleSize().width, 670});
    item->addChild(createNineSlice("score-back.png", {item->width() - 80, item->height()}),
                   item->contentSize().center());
    return item;
}

// Throws away the old content and buttons and builds them anew, so it can be called after a change
// of login or head. A logged-out player gets no button area.
void MeScene::updatePageData() {
    removeAndForget(content_);
    removeAndForget(buttonArea_);
    content_ = addChild(Layer::create(panel_->contentSize()), panel_->boundingBox().origin());
    if (isLoggedIn()) {
        showAccount();
        setButtonArea();
    } else {
        showInvitation();
    }
}

Rect MeScene::addHeadPicture(int headIndex) {
    Sprite* picture = content_->addChild(createSprite(headImage(headIndex)));
    picture->place(anchor::kLeft, {kPanelMargin, content_->height() / 2});
    return picture->boundingBox();
}

void MeScene::showAccount() {
    currentHead_ = chosenHead_ = storedHeadIndex();
    const Rect head = addHeadPicture(currentHead_);
    addTapArea(*content_, head, [this] { changeHeadBtnClicked(); });

    const Color color = ColorDef::getMeSceneStatusTextColor();
    // The points hang down from 30 below the middle of the head, and the name stands 22 above that
    // corner, so the two lines keep their gap whatever their font sizes.
    const Point pointsCorner{head.right() + 54, head.center().y - 30};
    const std::string points =
        fmt::format("{} {}", ScoreUtility::getInstance()->getScore(), getLocalString("ME_SCENE_Points"));
    addLine(*content_, points, 54, color, anchor::kTopLeft, pointsCorner);
    addLine(*content_, decodeUserName(Login::load().base64Name), 80, color, anchor::kBottomLeft,
            pointsCorner + Point{0, 22});
}

void MeScene::showInvitation() {
    const Rect head = addHeadPicture(kNoHead);
    addLine(*content_, getLocalString("ME_SCENE_LOGIN_TITLE"), 65, ColorDef::getMeSceneLoginTextColor(), anchor::kLeft,
            {head.right() + 40, head.center().y});
    addTapArea(*content_, [this] { startLogin(); });
}

void MeScene::setButtonArea() {
    buttonArea_ = addChild(Layer::createCentered(kButtonAreaSize), contentSize().center());
    // Shrinks the area on a page narrower than 1440 but never enlarges it: a width of 1080 gives
    // 0.75.
    buttonArea_->setScale(std::min(1.0f, width() / kButtonAreaSize.width));

    const std::string text = fmt::format("{} ( {} )", getLocalString("delete_acccount_other"), build::kContact);
    Label* note = buttonArea_->addChild(createBoxedLabel(text, 30, {190, 190, 190}, {kButtonAreaSize.width - 80, 0}));
    note->place(anchor::kBottom, {kButtonAreaSize.width / 2, 100});

    // The buttons sit on top of the note and move with its height. A note 80 high ends at 180, so
    // the delete button starts at 188 and the logout button at 410, which leaves 32 between them.
    const float bottom = note->height() + 108;
    addButton(*buttonArea_, bottom, kDeleteButton, [this] { deleteAccountBtnClicked(); });
    addButton(*buttonArea_, bottom + 222, kLogOutButton, [this] { logOutBtnClicked(); });
}

void MeScene::startLogin() {
    playSoundFile("btn");
    push([] { return LoginScene::createScene(LoginSceneTypeRegister); });
}

void MeScene::changeHeadBtnClicked() {
    playSoundFile("btn");
    push([this] { return RegInforSelectScene::createScene(chosenHead_, std::string(notification::kChangeHeadIcon)); });
}

// Saving comes before the rebuild because showAccount() sets both head fields from
// storedHeadIndex(). The service is told afterwards, and didReceiveResponseData() ignores its
// answer, so the local choice stands even if that request fails.
void MeScene::headIconChangedObserver() {
    if (chosenHead_ == currentHead_) return;
    KbUserDefault::saveString(std::to_string(chosenHead_), setting::kHeadIndex);
    updatePageData();
    if (isLoggedIn()) tasks().get(kUpdateHeadTask, endpoint::updateHead(chosenHead_, Login::load().token));
}

void MeScene::ask(std::string_view questionKey, int context) {
    addChild(ConfirmLayer::create({}, getLocalString(questionKey), getLocalString("OK"), this, context));
}

void MeScene::didDialogOKClicked(const Value& context) {
    if (context.asInt() == ConfirmTagLogOut) {
        logOut();
        updatePageData();
    } else if (context.asInt() == ConfirmTagDeleteAccount && isLoggedIn()) {
        // The request waits a second behind the mask. Going back within that time drops it, and
        // the login is then still untouched.
        waitMask_ = addChild(DialogBase::createBase());
        waitMask_->addChild(WaitLayer::createLayer({}), contentSize().center());
        requestAfter(1.0f, [this] { requestDeleteAccount(); });
    }
}

void MeScene::requestDeleteAccount() {
    // Kept before logOut() clears the stored login, both for the token in the request and for
    // putting the login back after a failure. A token abc is sent as {"token":"abc"}.
    loginBeforeDelete_ = Login::load();
    tasks().post(kDeleteAccountTask, endpoint::deleteAccount(),
                 fmt::format(R"({{"token":"{}"}})", Json::escape(loginBeforeDelete_.token)));
    // Now, because the player may leave before the answer comes, and the account is most likely gone by then.
    logOut();
}

void MeScene::didReceiveResponseData(const std::string& tag, int status, const std::string& data, const Value&) {
    if (!tag.starts_with(kDeleteAccountTask)) return;
    removeAndForget(waitMask_);
    // An answer without a readable status does not equal 0 and so counts as a failure.
    if (Json::ofAnswer(status, data)["status"].integerInString() == 0) {
        logOut();
        updatePageData();
        InforNotifyLayer::showText(getLocalString("SUCCEED"));
    } else {
        // requestDeleteAccount() does not rebuild the page, so it still shows the account that is
        // restored here.
        loginBeforeDelete_.save();
        toastFailure();
    }
}

}  // namespace pixtarn

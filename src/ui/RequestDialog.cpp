/*
 * Builds the two-button dialog and leaves to each subclass, through `accept`, what agreeing means.
 * Accepting stores a mark in that request's own setting and then turns to the host. Putting it
 * off, like closing with the back key, stores nothing.
 */
#include "ui/RequestDialog.h"

#include "platform/io/HostBridge.h"
#include "services/ColorDef.h"
#include "services/KbUserDefault.h"
#include "services/LocalizableUtil.h"
#include "ui/DialogPanel.h"

namespace pixtarn {

namespace {

constexpr const char* kNeverAgain = "-1";

// Gives "title - description", or the title alone while no description is stored.
std::string promotionText() {
    const std::string title = getLocalString("MORE_APP_MENU_ITEM_TITLE");
    const std::string description = KbUserDefault::readString(setting::kMoreAppEnDesc);
    return description.empty() ? title : title + " - " + description;
}

}  // namespace

RequestDialog::RequestDialog(const std::string& title, const std::string& message, const std::string& acceptText) {
    setTag(ModalLayerTag);
    DialogPanel* panel = addChild(DialogPanel::create());
    // The handlers run on a tap, after construction. Calling `accept` from this constructor would
    // not work, as the subclass does not exist yet.
    panel->addChoices({
        {acceptText, ColorDef::getCommonBlueColor, [this] { okButtonClicked(); }},
        {getLocalString("REQ_COMMENT_CANCEL"), ColorDef::getMainPageBtnTextColor, [this] { latterButtonClicked(); }},
    });
    panel->addMessage(message);
    panel->addTitle(title, 30);
}

void RequestDialog::okButtonClicked() {
    // Comes before closing, because the removal can release this dialog.
    accept();
    exitDialog();
}

ReqCommentLayer::ReqCommentLayer()
    : RequestDialog(getLocalString("REQ_COMMENT_TITLE"), getLocalString("REQ_COMMENT_TEXT"), getLocalString("OK")) {}

Ref<ReqCommentLayer> ReqCommentLayer::createLayer() {
    return std::make_shared<ReqCommentLayer>();
}

void ReqCommentLayer::accept() {
    // Records the consent itself, whether or not a rating follows.
    KbUserDefault::saveString(kNeverAgain, setting::kWakeUserComment);
    HostBridge::jaxelOpenRating();
}

// Has no title; the name of the app and its description make up the message.
ReqPromoteLayer::ReqPromoteLayer()
    : RequestDialog({}, promotionText(), getLocalString("DAILY_KUBREL_DIALOG_BTN_PLAY")) {}

Ref<ReqPromoteLayer> ReqPromoteLayer::createLayer() {
    return std::make_shared<ReqPromoteLayer>();
}

void ReqPromoteLayer::accept() {
    KbUserDefault::saveString(kNeverAgain, setting::kAwakeUserPromote);
    const std::string appId = KbUserDefault::readString(setting::kMoreAppId);
    // Without a stored id nothing opens, yet the mark is set and the dialog closes.
    if (!appId.empty()) HostBridge::moreAppRecommend(appId);
}

}  // namespace pixtarn

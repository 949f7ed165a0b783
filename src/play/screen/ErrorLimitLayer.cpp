/*
 * Shows a dialog with a title, a text and up to two buttons, and passes the player's choice to a
 * delegate. The button callbacks go through choose, which plays the click sound, calls the chosen
 * delegate method and then takes the dialog off the screen. Calling exitDialogByBackKey directly
 * skips the delegate.
 */
#include "play/screen/ErrorLimitLayer.h"

#include "services/AudioHelper.h"
#include "services/ColorDef.h"
#include "ui/DialogPanel.h"
#include "ui/Image9SpriteButton.h"
#include "ui/TextButton.h"

namespace pixtarn {
namespace {

constexpr float kPanelWidth = 1100;
constexpr float kContentWidth = 920;
constexpr float kButtonHeight = 156;
constexpr float kButtonGap = 20;

}  // namespace

// The delegate is not owned: it must live as long as the dialog, or be null.
ErrorLimitLayer::ErrorLimitLayer(const std::string& title, const std::string& body, const std::string& secondChanceText,
                                 const std::string& restartText, ErrorLimitLayerDelegate* delegate)
    : delegate_(delegate) {
    // The rows are added from the bottom up, so the title comes last.
    DialogPanel* panel = addChild(DialogPanel::create(kPanelWidth));
    if (!restartText.empty()) {
        auto restart =
            TextButton::createButton({kPanelWidth, kButtonHeight}, restartText, ColorDef::getCommonBlueColor,
                                     ColorDef::getDialogBtnTextPressColor, 72, [this] { restartBtnClicked(); });
        restart->setCascadeOpacity(true);
        panel->addRow(std::move(restart));
        panel->addGap(kButtonGap);
    }
    if (!secondChanceText.empty()) {
        panel->addRow(Image9SpriteButton::createBlue({kContentWidth, kButtonHeight}, secondChanceText,
                                                     [this] { secondChanceBtnClicked(); }));
        panel->addGap(kButtonGap);
    }
    panel->addText(body,
                   {.fontSize = 65, .color = ColorDef::getDialogTextColor(), .width = kContentWidth, .gapBelow = 80});
    panel->addText(title, {.fontSize = 92,
                           .color = ColorDef::getDialogTitleColor(),
                           .width = kContentWidth,
                           .gapBelow = 92,
                           .bold = true});
}

Ref<ErrorLimitLayer> ErrorLimitLayer::create(const std::string& title, const std::string& body,
                                             const std::string& secondChanceText, const std::string& restartText,
                                             ErrorLimitLayerDelegate* delegate) {
    return std::make_shared<ErrorLimitLayer>(title, body, secondChanceText, restartText, delegate);
}

// Takes a pointer to the delegate's method, so that all choices share one order of steps. Without
// a delegate the dialog just closes.
void ErrorLimitLayer::choose(void (ErrorLimitLayerDelegate::*choice)()) {
    playSoundFile("btn");
    if (delegate_) (delegate_->*choice)();
    // Must stay last, because leaving the parent may destroy the dialog.
    exitDialogByBackKey();
}

}  // namespace pixtarn

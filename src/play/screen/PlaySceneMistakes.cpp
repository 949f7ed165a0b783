/*
 * Keeps count of mistakes and hints and runs the board check. `setErrors` changes the count
 * together with its label, and at the limit a dialog offers to play on, restart or go to the
 * settings; its answers come back through the delegate methods here. Hints are asked for in
 * `toolbarHintClicked` but taken off the counter in `notifyHintClickedEvent`. The wrong cells are
 * shown only after the player confirms the result of the check.
 */
#include "platform/io/HostBridge.h"
#include "play/board/BoardLayer.h"
#include "play/screen/PlayMode.h"
#include "play/screen/PlayRoutes.h"
#include "play/screen/PlayScene.h"
#include "play/toolbar/ToolbarLayer.h"
#include "services/AudioHelper.h"
#include "services/LocalizableUtil.h"
#include "services/SettingFactory.h"

namespace pixtarn {

// The mistake limit

bool PlayScene::isMistakeLimitOn() {
    return isSettingOn(setting::kMistakeLimitEnable);
}

void PlayScene::setErrors(int errors) {
    errors_ = errors;
    // The label reads `errors_`, so the new count must already be stored.
    updateMistakeLabel();
}

void PlayScene::notifyInputErrorEvent() {
    // Mistakes are counted even while the limit is off, but the count stops at the limit.
    setErrors(std::min(errors_ + 1, GameProgress::kMistakeLimit));
    // The board is asked about a win only once the limit is on and reached; a won board gets no
    // dialog.
    if (!isMistakeLimitOn() || errors_ < GameProgress::kMistakeLimit || board_->checkGameWin()) return;

    if (HostBridge::isFullAdsReady() && isPast2Puzzles()) {
        setErrors(0);
        return;
    }
    addChild(ErrorLimitLayer::create(getLocalString("game_over_dialog_title"),
                                     formatLocalString("game_over_dialog_body", GameProgress::kMistakeLimit),
                                     getLocalString("game_over_dialog_button_second_chance"),
                                     getLocalString("NEW_GAME_DIALOG_RESTART"), this));
}

void PlayScene::continuePlayPuzzleFromErrorLimit() {
    setErrors(0);
    if (isPast2Puzzles()) showFullAds();
}

void PlayScene::closeErrorLimitRequst() {
    setErrors(0);
    // The count is already back at zero when the player returns from the settings.
    openPage(PlayRoutes::current().settings);
}

void PlayScene::mistakeLimitChanged() {
    // Before the page is built there is nothing to adapt.
    if (!board_) return;
    const bool on = isMistakeLimitOn();
    // The board keeps the setting it was last given, so a call without a change leaves the game
    // alone.
    if (on != board_->getErrorLimit()) {
        // Switching it on restarts the board, and an empty board would not replace the saved game.
        if (on) mode_->discardSavedGame();
        board_->changeErrorLimit(on);
    }
    updateMistakeLabel();
    // Only the horizontal places depend on the limit, so the row keeps its height on the screen.
    if (timer_) placeClockRow(mistakeLabel_->position().y);
    // The type stays the same; the call passes on the changed limit.
    toolbar_->setType(toolbar_->toolbarType(), !on);
}

// Hints. While their counter is hidden they are unlimited: it is filled up before each.

void PlayScene::toolbarHintClicked() {
    HintState& hints = *toolbar_->getHintState();
    if (!hints.isVisible()) hints.setNumber(GameProgress::kHintsPerGame);

    // In this state the button offers a reward video in place of a hint, whatever the number says.
    if (hints.getCurrentType() == HintStateTypeReward) {
        playSoundFile("btn");
        showReward();
    } else if (hints.getCurrentNumber() < 1) {
        playSoundFile("invalid");
    } else {
        board_->toolBarHint();
    }
}

bool PlayScene::notifyHintClickedEvent() {
    HintState& hints = *toolbar_->getHintState();
    if (!hints.isVisible()) hints.setNumber(GameProgress::kHintsPerGame);

    // False means that no hint was taken off: the counter is in another state or has run out.
    if (hints.getCurrentType() != HintStateTypeNumber || hints.getCurrentNumber() < 1) return false;
    hints.setNumber(hints.getCurrentNumber() - 1);
    return true;
}

// The board check

void PlayScene::checkButtonClicked() {
    // The number of wrong cells picks the button and the tag: above zero the dialog can lead to
    // the overlay, at zero it only informs.
    const int wrongCells = board_->checkError();
    addChild(ConfirmLayer::create(getLocalString("CHECK_BOARD_TITLE"),
                                  formatLocalString("CHECK_BOARD_ERROR", wrongCells),
                                  getLocalString(wrongCells > 0 ? "CHECK_BOARD_SHOW_ERROR" : "OK"), this,
                                  wrongCells > 0 ? ConfirmTagShowErrors : ConfirmTagCheckNotice));
    showFullAds();
}

void PlayScene::didDialogOKClicked(const Value& context) {
    // The tag given to the dialog comes back here, and the plain notice needs no further step.
    if (context.asInt() != ConfirmTagShowErrors) return;
    board_->resetBoardSizeToOrginal();
    const Ref<ErrorShowLayer> overlay = board_->getCheckErrorMask();
    if (!overlay) return;
    overlay->setDelegate(this);
    addChild(overlay, contentSize().center());
    // The selection or pad stays hidden under the overlay until `errorLayerWillClose` brings it
    // back.
    showPointer(false);
}

}  // namespace pixtarn

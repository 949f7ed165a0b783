/*
 * Builds the parts of the play page and works out where they stand. The header and status come
 * first, then the toolbar, then the board, since the layout measures the status row, toolbar and
 * mouse pad, and the board is given the last two. Later changes of toolbar pass through
 * `privateTbSwitchBarClicked`, which resizes the board and then puts the toolbar and status row
 * around it. The mistake limit and full-screen settings are read afresh each time, so a changed
 * setting shows at the next layout.
 */
#include <fmt/core.h>

#include "play/board/BoardLayer.h"
#include "play/screen/PlayLayout.h"
#include "play/screen/PlayMode.h"
#include "play/screen/PlayScene.h"
#include "play/toolbar/MouseLayer.h"
#include "play/toolbar/TimerLayer.h"
#include "play/toolbar/ToolbarLayer.h"
#include "services/ColorDef.h"
#include "services/LocalizableUtil.h"
#include "services/SettingFactory.h"
#include "ui/Elements.h"

namespace pixtarn {
namespace {

constexpr float kStatusFontSize = 52;
constexpr float kClockHeight = 140;
/// The mistakes end this far left of the middle, and the clock begins as far right of it.
constexpr float kClockRowGap = 25;
// Parts the mistakes from the puzzle's size when both stand in one label.
constexpr std::string_view kGapBeforeSize = "          ";

std::string mistakesText(int errors) {
    return fmt::format("{} {}/{}", getLocalString("MISTAKE_LIMIT_TITLE"), errors, GameProgress::kMistakeLimit);
}

}  // namespace

void PlayScene::addHeaderAndStatus() {
    header_ = addChild(MainPageHeadLayer::createHead(MainPageHeaderTypeGoback, this));
    header_->showBackground(false);
    header_->place(anchor::kTopLeft, {0, height()});

    // Beside a clock the label gets the left half less the gap: 350 of a width of 750. Without one
    // it has the whole width.
    const float rowWidth = mode_->hasClock() ? width() / 2 - kClockRowGap : width();
    // The height is measured on a sample text, because the label starts out empty and may stay
    // without mistakes to show.
    const Size row{rowWidth, naturalTextSize(mistakesText(0), kStatusFontSize).height + 5};
    mistakeLabel_ = addChild(createBoxedLabel({}, kStatusFontSize, ColorDef::getMainPageStatusTextColor(), row,
                                              mode_->hasClock() ? TextAlign::Right : TextAlign::Center));
    if (mode_->hasClock()) timer_ = addChild(TimerLayer::create(kClockHeight, 1, [this] { pauseGame(); }));
}

void PlayScene::addToolbar() {
    mousePad_ = addChild(MouseLayer::createLayer());
    mousePad_->setVisible(false);
    // The colours come from the puzzle's palette, so the mode must have its puzzle by now.
    toolbar_ = addChild(ToolbarLayer::createToolbar(mode_->puzzle()->palette, this));
    toolbar_->setType(ToolbarTypeNormal, !isMistakeLimitOn());
    toolbar_->setFullScreenState(isSettingOn(setting::kFullScreenToolbarState));
}

void PlayScene::setBoard(ToolbarType type) {
    // A board from before is taken off the scene first, so that two never lie on each other.
    if (board_) board_->removeFromParent();
    // Made for its final area at once, so that the first layout finds nothing to rebuild.
    const Size area = layoutFor(type).boardArea();
    board_ = addChild(BoardLayer::create(area.width, area.height, *toolbar_, *mousePad_, this));
}

// Gathers the measurements for a toolbar type that need not be the present one. The status label,
// toolbar and mouse pad must exist; the timer may be null, and then the label gives the height of
// the status row.
PlayLayout PlayScene::layoutFor(ToolbarType type) const {
    return {.screen = contentSize(),
            .type = type,
            .fullScreen = isSettingOn(setting::kFullScreenToolbarState),
            .hasClock = mode_->hasClock(),
            .statusHeight = timer_ ? timer_->height() : mistakeLabel_->height(),
            .buttonStripHeight = toolbar_->getNormalTypeButtonHeight(),
            .toolbarHeight = toolbar_->height(),
            .mousePadHeight = mousePad_->getRect().height,
            .bannerReserve = bannerReserve_};
}

void PlayScene::privateTbSwitchBarClicked(ToolbarType type) {
    // The type is set first, because `layoutFor` measures the toolbar and `showPointer` asks for
    // its present type.
    toolbar_->setType(type, !isMistakeLimitOn());
    resizeBoardToToolbar(type);
    showPointer(true);
    board_->resetFocusCellIfNeeded();
}

void PlayScene::resizeBoardToToolbar(ToolbarType type) {
    const PlayLayout layout = layoutFor(type);
    const Size area = layout.boardArea();
    board_->resizeBoardSize(area.width, area.height);
    // The frame is made from the size that the board really took, which may differ from the area
    // it was offered.
    const Rect frame = layout.boardFrame(board_->getBoardSize());
    board_->setPosition(frame.origin());
    toolbar_->place(anchor::kTop, {width() / 2, frame.y});

    if (timer_) {
        placeClockRow(layout.statusCenterY(frame));
    } else {
        mistakeLabel_->setPosition({width() / 2, layout.statusCenterY(frame)});
    }
}

void PlayScene::placeClockRow(float centerY) {
    const float middle = width() / 2;
    mistakeLabel_->place(anchor::kRight, {middle - kClockRowGap, centerY});
    // With the limit off the label is empty, so the clock moves to the middle. With it on, at a
    // width of 750, the label ends at 350 and the clock begins at 400.
    if (isMistakeLimitOn()) {
        timer_->place(anchor::kLeft, {middle + kClockRowGap, centerY});
    } else {
        timer_->place(anchor::kCenter, {middle, centerY});
    }
}

/// Shows or hides what points at a cell in the toolbar's present layout: the selection, and perhaps the pad.
void PlayScene::showPointer(bool shown) {
    // The normal toolbar shows neither pad nor selection, the mouse toolbar both, and other types
    // the selection alone.
    const ToolbarType type = toolbar_->toolbarType();
    board_->showMouseLayer(shown && type == ToolbarTypeMouse);
    board_->showCellSelectLayer(shown && type != ToolbarTypeNormal);
}

void PlayScene::updateMistakeLabel() {
    std::string text = isMistakeLimitOn() ? mistakesText(errors_) : "";
    // Without a clock the label also names the size, columns first: 15 columns and 10 rows give
    // "15x10", after the mistakes if these are shown.
    if (!mode_->hasClock()) {
        if (!text.empty()) text += kGapBeforeSize;
        text += fmt::format("{}x{}", mode_->puzzle()->cols, mode_->puzzle()->rows);
    }
    mistakeLabel_->setText(std::move(text));
}

Rect PlayScene::getHeadGobackBtnRect() const {
    // The header gives the rectangle relative to itself; adding its position turns it into one of
    // the scene.
    return header_->getGobackBtnRect().movedBy(header_->position());
}

Rect PlayScene::getHeadMenuBtnRect() const {
    return header_->getMenuBtnRect().movedBy(header_->position());
}

std::optional<Rect> PlayScene::getTimerBtnRect() const {
    if (!timer_) return std::nullopt;
    return timer_->boundingBox();
}

}  // namespace pixtarn

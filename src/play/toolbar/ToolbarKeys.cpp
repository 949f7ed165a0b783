// The toolbar's direction keys and their repeat.

#include "play/toolbar/ToolbarLayer.h"

namespace pixtarn {
namespace {

constexpr std::string_view kRepeatTick = "repeat";
constexpr float kRepeatDelay = 0.5f;
constexpr float kMoveInterval = 0.15f;
constexpr float kMarkInterval = 0.35f;

}  // namespace

// The order must match `showKeyPads`, which unpacks `keyPads_` as move, fill and X.
void ToolbarLayer::addKeyPads() {
    const auto addPad = [this](KeyPadKind pad) {
        return container_->addChild(std::make_shared<KeyPad>(
            pad, [this, pad](DirectionType direction) { keyPressed(pad, direction); },
            [this, pad](DirectionType direction) { keyReleased(pad, direction); }));
    };
    keyPads_ = {addPad(KeyPadKind::Move), addPad(KeyPadKind::Fill), addPad(KeyPadKind::X)};
}

// Reports the press at once and then starts the repeat. A fill or X key sends a begin call now,
// plain calls as it repeats and an end call on release; a move key sends `toolBarMove` for the
// press and for each repeat, and nothing on release.
void ToolbarLayer::keyPressed(KeyPadKind pad, DirectionType direction) {
    // Just the latest key is remembered, so with two keys held the repeats follow the later one.
    // Both fields are set before the timer starts, as its callback reads them.
    repeatKind_ = pad;
    repeatDirection_ = direction;
    switch (pad) {
        case KeyPadKind::Move:
            handlePositionMove(direction);
            break;
        case KeyPadKind::Fill:
            report(&ToolbarDelegate::toolBarBlockBegan, direction);
            break;
        case KeyPadKind::X:
            report(&ToolbarDelegate::toolBarXBegan, direction);
            break;
    }
    // A key held beyond 0.5 seconds repeats every 0.15 seconds when moving and every 0.35 seconds
    // when marking.
    startTimer(kRepeatDelay, pad == KeyPadKind::Move ? kMoveInterval : kMarkInterval);
}

void ToolbarLayer::keyReleased(KeyPadKind pad, DirectionType direction) {
    // Stopped first, so that no repeat can follow the end call.
    stopTimer();
    if (pad == KeyPadKind::Fill) handlePositionBlockEnd(direction);
    if (pad == KeyPadKind::X) handlePositionXEnd(direction);
}

void ToolbarLayer::dirLongPressSchedule() {
    if (!repeatKind_) return;
    switch (*repeatKind_) {
        case KeyPadKind::Move:
            handlePositionMove(repeatDirection_);
            break;
        case KeyPadKind::Fill:
            handlePositionBlock(repeatDirection_);
            break;
        case KeyPadKind::X:
            handlePositionX(repeatDirection_);
            break;
    }
}

void ToolbarLayer::startTimer(float delay, float interval) {
    const auto repeat = [this](float) { dirLongPressSchedule(); };
    schedule(kRepeatTick, interval, repeat, delay);
}

void ToolbarLayer::stopTimer() {
    unschedule(kRepeatTick);
}

void ToolbarLayer::handlePositionMove(DirectionType direction) {
    report(&ToolbarDelegate::toolBarMove, direction);
}

// Also called by the small fill button, with `DirectionTypeInPlace` and with no begin or end call
// around it.
void ToolbarLayer::handlePositionBlock(DirectionType direction) {
    report(&ToolbarDelegate::toolBarBlock, direction);
}

void ToolbarLayer::handlePositionBlockEnd(DirectionType direction) {
    report(&ToolbarDelegate::toolBarBlockEnd, direction);
}

void ToolbarLayer::handlePositionX(DirectionType direction) {
    report(&ToolbarDelegate::toolBarX, direction);
}

void ToolbarLayer::handlePositionXEnd(DirectionType direction) {
    report(&ToolbarDelegate::toolBarXEnd, direction);
}

}  // namespace pixtarn

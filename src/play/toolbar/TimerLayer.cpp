/*
 * Counts play time in a scheduled tick and shows it next to a picture that tells whether the clock
 * runs. `ticking_` mirrors the schedule: `startTimer` and `stopTimer` change both together and
 * then refresh the picture. `seconds_` keeps the fractions, while `shownSeconds_` remembers the
 * whole second on the label, so that a tick sets the text just when that second changes.
 */
#include "play/toolbar/TimerLayer.h"

#include <limits>

#include "services/ColorDef.h"
#include "services/Utility.h"
#include "ui/Elements.h"

namespace pixtarn {
namespace {

constexpr const char* kRunningPicture = "pause-btn.png";
constexpr const char* kStoppedPicture = "play-btn.png";
constexpr std::string_view kTick = "tick";
constexpr float kTickInterval = 0.2f;
constexpr float kFontSize = 52;
constexpr float kLabelGap = 18;

}  // namespace

TimerLayer::TimerLayer(float height, float scale, std::function<void()> onPause) : onPause_(std::move(onPause)) {
    statePicture_ = addChild(createSprite(kRunningPicture));
    statePicture_->setScale(scale);
    statePicture_->place(anchor::kLeft, {0, height / 2});

    // The box of the widest text, so that nothing moves when the hours appear.
    label_ = addChild(Label::create("00:00:00", kFontSize * scale, ColorDef::getMainPageStatusTextColor()));
    // Fixes the label's size before `showSeconds` replaces the text; the layer's width below is
    // taken from this box.
    label_->setDimensions(label_->contentSize());
    label_->place(anchor::kLeft, {statePicture_->boundingBox().right() + kLabelGap, height / 2});
    showSeconds(0);

    setContentSize({label_->boundingBox().right(), height});
    addTapArea(*this, [this] { tapped(); });
}

Ref<TimerLayer> TimerLayer::create(float height, float scale, std::function<void()> onPause) {
    return std::make_shared<TimerLayer>(height, scale, std::move(onPause));
}

void TimerLayer::startTimer() {
    if (!enabled_ || ticking_) return;
    ticking_ = true;
    schedule(kTick, kTickInterval, [this](float elapsed) { tick(elapsed); });
    showState();
}

void TimerLayer::stopTimer() {
    if (!ticking_) return;
    ticking_ = false;
    unschedule(kTick);
    showState();
}

void TimerLayer::enableTimer(bool on) {
    if (!on) stopTimer();
    enabled_ = on;
}

void TimerLayer::resetTimer() {
    stopTimer();
    seconds_ = 0;
    showSeconds(0);
    showState();
}

int TimerLayer::getTimerBySeconds() const {
    // Clamped before the cast, since converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(seconds_, 0, std::numeric_limits<int>::max()));
}

void TimerLayer::reloadTheme() {
    showState();
    label_->setColor(ColorDef::getMainPageStatusTextColor());
}

void TimerLayer::tick(float elapsed) {
    seconds_ += elapsed;
    // After a start at 90 a tick of 0.2 gives 90.2, which counts as 90 against a shown 0, so the
    // label jumps to 90.
    if (getTimerBySeconds() != shownSeconds_) showSeconds(getTimerBySeconds());
}

void TimerLayer::tapped() {
    // Starting again does not call `onPause_`. On a disabled clock `startTimer` returns at once
    // and the tap has no effect.
    if (!ticking_) {
        startTimer();
        return;
    }
    stopTimer();
    if (onPause_) onPause_();
}

void TimerLayer::showState() {
    showImage(*statePicture_, ticking_ ? kRunningPicture : kStoppedPicture);
}

void TimerLayer::showSeconds(int seconds) {
    shownSeconds_ = seconds;
    label_->setText(Utility::getTimeByInerval(seconds));
}

}  // namespace pixtarn

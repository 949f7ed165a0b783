#pragma once

#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

namespace pixtarn {

/// The clock of the daily games, which doubles as their pause button.
class TimerLayer : public Layer {
public:
    TimerLayer(float height, float scale, std::function<void()> onPause);
    /// `onPause` is called when a tap has stopped the running clock.
    [[nodiscard]] static Ref<TimerLayer> create(float height, float scale, std::function<void()> onPause);

    /// Does nothing while the clock is disabled.
    void startTimer();
    void stopTimer();
    /// Disabling stops the clock; enabling does not start it.
    void enableTimer(bool on);
    void resetTimer();
    [[nodiscard]] bool isTicking() const { return ticking_; }

    /// The label follows at the next tick.
    void setTimerStartSeconds(int seconds) { seconds_ = seconds; }
    [[nodiscard]] int getTimerBySeconds() const;

    void reloadTheme();

private:
    void tick(float elapsed);
    void tapped();
    void showState();
    void showSeconds(int seconds);

    std::function<void()> onPause_;
    Sprite* statePicture_ = nullptr;
    Label* label_ = nullptr;
    double seconds_ = 0;
    int shownSeconds_ = 0;
    bool enabled_ = true;
    bool ticking_ = false;
};

}  // namespace pixtarn

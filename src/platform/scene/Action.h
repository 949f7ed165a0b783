#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/Texture.h"

namespace pixtarn {

/// The properties of a node that actions change.
class ActionTarget {
public:
    [[nodiscard]] virtual Point position() const = 0;
    virtual void setPosition(Point position) = 0;
    [[nodiscard]] virtual int opacity() const = 0;
    virtual void setOpacity(int opacity) = 0;

protected:
    ~ActionTarget() = default;
};

/// Something that happens to a node over time. An action holds its own progress, so it runs on one node only.
class Action {
public:
    virtual ~Action() = default;

    /// Lets `seconds` pass. Once the action is over, gives the time that it did not need and is ready to run again.
    virtual std::optional<float> advance(ActionTarget& target, float seconds) = 0;
    /// How long nothing will happen; 0 while something moves.
    [[nodiscard]] virtual float idleTime() const = 0;

    /// From now on, not even the rest of a sequence that is in mid-step runs.
    virtual void stop() { stopped_ = true; }
    [[nodiscard]] bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

namespace action {

/// Maps the share of the time that has passed to the share of the way.
using Easing = std::function<float(float)>;
[[nodiscard]] Easing easeIn(float rate);
[[nodiscard]] Easing easeOut(float rate);

/// From the present opacity to 255, or to 0.
[[nodiscard]] Ref<Action> fadeIn(float seconds);
[[nodiscard]] Ref<Action> fadeOut(float seconds);
[[nodiscard]] Ref<Action> moveTo(float seconds, Point destination, Easing easing = {});
[[nodiscard]] Ref<Action> delay(float seconds);
[[nodiscard]] Ref<Action> call(std::function<void()> callback);
[[nodiscard]] Ref<Action> sequence(std::vector<Ref<Action>> steps);
[[nodiscard]] Ref<Action> repeatForever(Ref<Action> body);

/// Calls back after `firstDelay` and then every `interval`, at most once a frame, with the time since the last call.
[[nodiscard]] Ref<Action> every(float firstDelay, float interval, std::function<void(float)> callback);

}  // namespace action
}  // namespace pixtarn

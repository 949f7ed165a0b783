/*
 * Builds animations from small actions that are driven by `advance`. Each action that finishes
 * returns the time it did not use, and a sequence hands that to its next step, so chains lose no
 * time at frame borders. Movements read their starting value when they begin to run, not when they
 * are made.
 */
#include "platform/scene/Action.h"

#include <algorithm>
#include <cmath>

namespace pixtarn::action {
namespace {

// Sums of frame times fall a hair short of the round durations that they are meant to reach.
constexpr float kTimeSlack = 1e-4f;

/// Takes a fixed time. With a `change` it moves something all the while; without, it only waits.
class Interval final : public Action {
public:
    /// Sets the target for a share of the time from 0 to 1.
    using Change = std::function<void(float)>;
    using Begin = std::function<Change(ActionTarget&)>;

    Interval(float seconds, Begin begin) : duration_(seconds), begin_(std::move(begin)) {}

    std::optional<float> advance(ActionTarget& target, float seconds) override {
        // Reads the start value on the first advance of a run, so a move begins wherever earlier
        // steps have left the node.
        if (begin_ && !change_) change_ = begin_(target);
        elapsed_ += seconds;
        const bool over = elapsed_ + kTimeSlack >= duration_;
        // The last call gets exactly 1, so the target lands on its end value whatever the frame
        // times were.
        if (change_) change_(over ? 1 : elapsed_ / duration_);
        if (!over) return std::nullopt;
        // Makes the next run read its start value afresh.
        change_ = nullptr;
        // Two frames of 0.6 against a duration of 1 leave 0.2. The slack can end a run slightly
        // early, and the maximum keeps that from giving negative time.
        return std::max(0.0f, std::exchange(elapsed_, 0) - duration_);
    }

    [[nodiscard]] float idleTime() const override { return begin_ ? 0 : duration_ - elapsed_; }

private:
    float duration_;
    float elapsed_ = 0;
    Begin begin_;
    Change change_;
};

class Call final : public Action {
public:
    explicit Call(std::function<void()> callback) : callback_(std::move(callback)) {}

    // Takes no time, so the next step of a sequence runs in the same frame.
    std::optional<float> advance(ActionTarget&, float seconds) override {
        if (callback_) callback_();
        return seconds;
    }

    [[nodiscard]] float idleTime() const override { return 0; }

private:
    std::function<void()> callback_;
};

class Sequence final : public Action {
public:
    Sequence(std::vector<Ref<Action>> steps, bool loops) : steps_(std::move(steps)), loops_(loops) {}

    std::optional<float> advance(ActionTarget& target, float seconds) override {
        for (;;) {
            const float before = seconds;
            // `next_` stays on an unfinished step, and the next frame resumes there.
            for (; next_ < steps_.size(); ++next_) {
                const auto rest = steps_[next_]->advance(target, seconds);
                // A step's callback may have stopped this very sequence, so this is checked before
                // another step runs.
                if (!rest || isStopped()) return std::nullopt;
                seconds = *rest;
            }
            next_ = 0;
            // A loop over a 0.5 delay that gets 1.2 finishes two rounds and is 0.2 into the third
            // when it returns.
            if (!loops_) return seconds;
            if (seconds >= before) return std::nullopt;  // A round that takes no time would never end.
        }
    }

    [[nodiscard]] float idleTime() const override { return steps_.empty() ? 0 : steps_[next_]->idleTime(); }

    // Steps are stopped too, so that a nested sequence in mid-step also halts.
    void stop() override {
        Action::stop();
        for (const auto& step : steps_) step->stop();
    }

private:
    std::vector<Ref<Action>> steps_;
    std::size_t next_ = 0;
    bool loops_;
};

class Ticker final : public Action {
public:
    Ticker(float firstDelay, float interval, std::function<void(float)> callback)
        : untilDue_(firstDelay), interval_(interval), callback_(std::move(callback)) {}

    std::optional<float> advance(ActionTarget&, float seconds) override {
        sinceCall_ += seconds;
        untilDue_ -= seconds;
        if (untilDue_ <= kTimeSlack) {
            // Carries lateness over to keep the rhythm: 0.3 late with an interval of 1, the next
            // call is due in 0.7. When 2.5 late, the missed calls are dropped and a full interval
            // starts.
            untilDue_ = untilDue_ + interval_ > 0 ? untilDue_ + interval_ : interval_;
            callback_(std::exchange(sinceCall_, 0));
        }
        // A ticker is never over, so steps placed after it in a sequence do not run.
        return std::nullopt;
    }

    [[nodiscard]] float idleTime() const override { return untilDue_; }

private:
    float untilDue_;
    float interval_;
    float sinceCall_ = 0;
    std::function<void(float)> callback_;
};

Ref<Action> fadeTo(float seconds, float opacity) {
    return std::make_shared<Interval>(seconds, [opacity](ActionTarget& target) {
        // Holds the target by reference, so the node must outlive the run.
        return [&target, opacity, from = static_cast<float>(target.opacity())](float share) {
            target.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, share))));
        };
    });
}

}  // namespace

// With a rate of 2, half the time covers a quarter of the way; `easeOut` covers three quarters.
Easing easeIn(float rate) {
    return [rate](float share) { return std::pow(share, rate); };
}

Easing easeOut(float rate) {
    return [rate](float share) { return 1 - std::pow(1 - share, rate); };
}

Ref<Action> fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Ref<Action> fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Ref<Action> moveTo(float seconds, Point destination, Easing easing) {
    return std::make_shared<Interval>(seconds, [destination, easing = std::move(easing)](ActionTarget& target) {
        return [&target, destination, easing, from = target.position()](float share) {
            // An empty easing means constant speed.
            const float way = easing ? easing(share) : share;
            target.setPosition({std::lerp(from.x, destination.x, way), std::lerp(from.y, destination.y, way)});
        };
    });
}

Ref<Action> delay(float seconds) {
    // Without a `begin`, `idleTime` reports the remaining wait instead of 0.
    return std::make_shared<Interval>(seconds, nullptr);
}

Ref<Action> call(std::function<void()> callback) {
    return std::make_shared<Call>(std::move(callback));
}

Ref<Action> sequence(std::vector<Ref<Action>> steps) {
    return std::make_shared<Sequence>(std::move(steps), false);
}

Ref<Action> repeatForever(Ref<Action> body) {
    // A looping sequence with one step. The body may itself be a sequence, which is ready to run
    // again after each round.
    return std::make_shared<Sequence>(std::vector{std::move(body)}, true);
}

Ref<Action> every(float firstDelay, float interval, std::function<void(float)> callback) {
    return std::make_shared<Ticker>(firstDelay, interval, std::move(callback));
}

}  // namespace pixtarn::action

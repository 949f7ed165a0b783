#pragma once

#include <string>

#include "platform/scene/InputRouter.h"
#include "platform/scene/SceneStack.h"

namespace pixtarn {

/// The frame loop's state: scene stack, input and time. It has no window and no clock of its own; the desktop host and
/// the test driver each own one and feed it. Only one exists at a time.
class Runtime {
public:
    explicit Runtime(Size framePixels);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] static Runtime& current();
    [[nodiscard]] static bool exists();

    [[nodiscard]] SceneStack& scenes() { return scenes_; }
    [[nodiscard]] InputRouter& input() { return input_; }

    /// One frame: a pending scene change, then timers and actions, then what other threads have posted.
    void update(float seconds);
    /// How long no frame is needed unless there is input or something is posted; 0 while something moves.
    [[nodiscard]] float idleTime() const;
    void draw(DrawList& list) const;

    /// While the frame loop is stopped, `update` does nothing and no time passes.
    void stopFrameLoop();
    void startFrameLoop() { loopRunning_ = true; }
    [[nodiscard]] bool isFrameLoopRunning() const { return loopRunning_; }

    [[nodiscard]] float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    [[nodiscard]] const std::string& windowTitle() const { return windowTitle_; }
    void setWindowTitle(std::string title) { windowTitle_ = std::move(title); }

    /// The seconds that have been handed to `update`.
    [[nodiscard]] double time() const { return time_; }

private:
    SceneStack scenes_;
    InputRouter input_{scenes_};
    std::string windowTitle_;
    double time_ = 0;
    float frameInterval_ = 1.0f / 60;
    bool loopRunning_ = true;
};

[[nodiscard]] inline SceneStack& sceneStack() {
    return Runtime::current().scenes();
}

}  // namespace pixtarn

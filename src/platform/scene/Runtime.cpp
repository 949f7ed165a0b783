/*
 * Ties the scene stack, the input router and main-thread work together into frames. A pending
 * scene change is applied at the start of an update, and removed nodes are destroyed at its end,
 * after everything that might still use them in that frame.
 */
#include "platform/scene/Runtime.h"

#include <limits>

#include "platform/io/MainThread.h"
#include "platform/render/DrawList.h"
#include "platform/scene/SceneWalk.h"
#include "platform/scene/Sprite.h"

namespace pixtarn {
namespace {

Runtime* currentRuntime = nullptr;

}  // namespace

Runtime::Runtime(Size framePixels) {
    currentRuntime = this;
    setFrameSize(framePixels);
    setDesignResolution(framePixels);
}

Runtime::~Runtime() {
    // Claims are cancelled while the scenes still stand, and `currentRuntime` is cleared last so
    // that callbacks during the teardown can still reach it.
    input_.cancelTouch();
    scenes_.end();
    scenes_.applyPendingChange();
    releaseRemovedNodes();
    pictureCache() = {};
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    return *currentRuntime;
}

bool Runtime::exists() {
    return currentRuntime != nullptr;
}

void Runtime::update(float seconds) {
    if (!loopRunning_) return;
    time_ += seconds;
    if (scenes_.isChangePending()) {
        input_.cancelTouch();
        scenes_.applyPendingChange();
        seconds = 0;  // They passed before the new scene was there.
    }
    scenes_.advance(seconds);
    MainThread::drain();
    // Tasks and main-thread callbacks may have removed nodes by now; their touches are cancelled
    // before the nodes are released.
    input_.dropDepartedClaims();
    releaseRemovedNodes();
}

float Runtime::idleTime() const {
    if (!loopRunning_) return std::numeric_limits<float>::infinity();
    // Zero asks for a frame at once, infinity means that nothing is due.
    if (scenes_.isChanging() || MainThread::hasPending()) return 0;
    const Scene* scene = scenes_.runningScene();
    return scene ? SceneWalk::idleTime(*scene) : std::numeric_limits<float>::infinity();
}

void Runtime::draw(DrawList& list) const {
    const Size pixels = frameSize();
    // The height sets the scale for both axes: 1200 pixels for a visible height of 600 give 2.
    const float scale = pixels.height / visibleSize().height;
    list.reset(pixels);
    scenes_.draw(list, {scale, scale, {}});
}

void Runtime::stopFrameLoop() {
    // The finger's lift will go unheard, and a stroke that is under way must be complete before the game is saved.
    input_.cancelTouch();
    loopRunning_ = false;
}

}  // namespace pixtarn

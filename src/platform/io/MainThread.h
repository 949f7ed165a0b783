#pragma once

#include <functional>

namespace pixtarn {

/// The queue through which any thread hands work to the frame loop.
class MainThread {
public:
    /// Runs the function at the next drain(). Safe from any thread at any time, during shutdown too.
    static void post(std::function<void()> function);

    /// Runs, in order, what was posted before this call; what that posts waits for the next one.
    /// Returns whether anything ran. Main thread only.
    static bool drain();

    [[nodiscard]] static bool hasPending();

    /// Drops what is queued without running it.
    static void discard();

    /// Called on the posting thread after every post, so that a sleeping loop wakes. It must not post.
    /// Once this returns, the waker set before is no longer running and is never called again.
    static void setWaker(std::function<void()> waker);
};

}  // namespace pixtarn

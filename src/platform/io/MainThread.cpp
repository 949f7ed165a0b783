#include "platform/io/MainThread.h"

#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/io/Immortal.h"

namespace pixtarn {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> functions;
    /// How many were ever posted; the queue holds the newest of them.
    uint64_t posted = 0;

    std::mutex wakerMutex;
    std::function<void()> waker;
};

/// The oldest function, if it is among the first `limit` ever posted.
std::function<void()> takeNext(Queue& queue, uint64_t limit) {
    std::lock_guard lock(queue.mutex);
    if (queue.posted - queue.functions.size() >= limit) return {};
    auto function = std::move(queue.functions.front());
    queue.functions.pop_front();
    return function;
}

}  // namespace

void MainThread::post(std::function<void()> function) {
    if (!function) return;
    auto& queue = immortal<Queue>();
    {
        std::lock_guard lock(queue.mutex);
        queue.functions.push_back(std::move(function));
        ++queue.posted;
    }
    std::lock_guard lock(queue.wakerMutex);
    if (queue.waker) queue.waker();
}

bool MainThread::drain() {
    auto& queue = immortal<Queue>();
    std::unique_lock lock(queue.mutex);
    const uint64_t limit = queue.posted;
    lock.unlock();

    // One at a time, so that a function may discard those behind it.
    bool ran = false;
    while (const auto function = takeNext(queue, limit)) {
        function();
        ran = true;
    }
    return ran;
}

bool MainThread::hasPending() {
    auto& queue = immortal<Queue>();
    std::lock_guard lock(queue.mutex);
    return !queue.functions.empty();
}

void MainThread::discard() {
    auto& queue = immortal<Queue>();
    std::deque<std::function<void()>> dropped;  // Destroyed after the lock, since what they hold may post as it goes.
    std::lock_guard lock(queue.mutex);
    dropped.swap(queue.functions);
}

void MainThread::setWaker(std::function<void()> waker) {
    auto& queue = immortal<Queue>();
    std::lock_guard lock(queue.wakerMutex);
    queue.waker = std::move(waker);
}

}  // namespace pixtarn

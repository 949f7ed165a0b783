/*
 * Checks how parts of the program reach one another: functions posted to the main thread,
 * notifications to observers, calls to host methods, and log lines. The queue, the waker and the
 * host methods are shared by the whole process, while the callbacks capture locals of a test. So
 * each test empties the queue, clears the waker or resets the methods before it ends.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "platform/io/HostBridge.h"
#include "platform/io/NotificationCenter.h"
#include "support/Sandbox.h"

namespace pixtarn {
namespace {

// A drain runs what was queued when it began, so a function that posts itself again cannot keep it
// going for ever. Here the first runs a and b, the second c, and the third finds nothing and
// returns false.
TEST(MainThread, WhatAFunctionPostsWaitsForTheNextDrain) {
    std::string order;
    MainThread::post([&] {
        order += 'a';
        MainThread::post([&] { order += 'c'; });
    });
    MainThread::post([&] { order += 'b'; });

    EXPECT_TRUE(MainThread::drain());
    EXPECT_EQ(order, "ab");
    EXPECT_TRUE(MainThread::drain());
    EXPECT_EQ(order, "abc");
    EXPECT_FALSE(MainThread::drain());
}

// Both functions belong to the same drain, so discarding has to reach the rest of the batch under
// way as well as the queue.
TEST(MainThread, AFunctionMayDiscardThoseBehindIt) {
    MainThread::post(MainThread::discard);
    MainThread::post([] { ADD_FAILURE() << "ran after the shutdown"; });
    EXPECT_TRUE(MainThread::drain());
    EXPECT_FALSE(MainThread::hasPending());
}

TEST(MainThread, TakesPostsFromManyThreadsAndWakesTheLoopForEach) {
    constexpr int kThreads = 4;
    constexpr int kPostsEach = 500;
    std::atomic<int> wakes = 0;
    // A plain int will do, since the posted functions run on the draining thread; wakes is atomic
    // because posts come from four threads.
    int runs = 0;
    MainThread::setWaker([&] { ++wakes; });
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&] {
                for (int post = 0; post < kPostsEach; ++post) MainThread::post([&] { ++runs; });
            });
        }
        // Once all 2000 functions have run, a thread may still be about to wake the loop. The
        // threads are joined at the end of this block, before the waker is cleared and the wakes
        // are counted.
        EXPECT_TRUE(drainUntil([&] { return runs == kThreads * kPostsEach; }));
    }
    MainThread::setWaker({});
    EXPECT_EQ(wakes, kThreads * kPostsEach);
}

TEST(NotificationCenter, ObserversHearTheirNameForAsLongAsTheirSubscriptionLives) {
    std::string heard;
    const auto note = [&](const Value& object) { heard += object.asString(); };
    Subscription subscription = NotificationCenter::addObserver("won", note);
    NotificationCenter::postNotification("won", "a");
    NotificationCenter::postNotification("lost", "b");

    // Assigning over a subscription ends the old one, so "c" is not heard.
    subscription = NotificationCenter::addObserver("lost", note);
    NotificationCenter::postNotification("won", "c");
    {
        // The subscription moves with its owner: "d" is still heard, and "e", posted after the new
        // owner is gone, is not.
        const Subscription moved = std::move(subscription);
        NotificationCenter::postNotification("lost", "d");
    }
    NotificationCenter::postNotification("lost", "e");
    EXPECT_EQ(heard, "ad");
}

TEST(NotificationCenter, ACallbackMayAddAndRemoveObserversItselfIncluded) {
    std::string heard;
    Subscription first;
    Subscription second;
    Subscription added;
    // The name is long enough that a string normally keeps it on the heap. It is read after the
    // callback has removed itself, so the centre has to keep a running callback alive until it
    // returns.
    first = NotificationCenter::addObserver("won", [&, name = std::string(40, '1')](const Value&) {
        first.reset();
        second.reset();
        added = NotificationCenter::addObserver("won", [&](const Value&) { heard += '3'; });
        heard += name.back();
    });
    second = NotificationCenter::addObserver("won", [&](const Value&) { heard += '2'; });

    NotificationCenter::postNotification("won");
    // An observer removed during a post is not called any more, and one added during it waits for
    // the next post.
    EXPECT_EQ(heard, "1");
    NotificationCenter::postNotification("won");
    EXPECT_EQ(heard, "13");
}

// Name and signature must both match. The method added here would give 50, but its signature
// differs, so the default of 200 comes back.
TEST(HostBridge, AMethodThatIsMissingOrHasAnotherSignatureGivesTheDefault) {
    HostBridge::methods().add({"getAdvPixelHeight", "(I)I"}, [](const Value&) { return 50; });
    EXPECT_EQ(HostBridge::getAdvPixelHeight(), 200);
    EXPECT_EQ(HostBridge::getLanguageName(), "");
    EXPECT_FALSE(HostBridge::isFullAdsReady());
    EXPECT_FALSE(HostBridge::showRewardAds(0));
    HostBridge::methods() = {};
}

TEST(HostBridge, EachFunctionReachesItsOwnMethod) {
    std::string calls;
    for (const HostMethodId id : host_method::kAll) {
        HostBridge::methods().add(id, [&calls, id](const Value& argument) {
            calls += std::string(id.name) + "(" + argument.asString() + ") ";
            return 0;
        });
    }
    // The host's 0 replaces the default of 200, which proves that the method was reached. For
    // showRewardAds it is enough that the method exists: the result is true although the host
    // returned 0.
    EXPECT_EQ(HostBridge::getAdvPixelHeight(), 0);
    EXPECT_TRUE(HostBridge::showRewardAds(1));
    EXPECT_EQ(HostBridge::getAppVersionName(), "0");
    HostBridge::moreAppRecommend("org.example");
    HostBridge::showFullAds(0);
    HostBridge::showAds();
    HostBridge::hideAds();
    HostBridge::jaxelOpenRating();
    HostBridge::moveAppToBackground();
    HostBridge::methods() = {};

    EXPECT_EQ(calls,
              "getAdvPixelHeight() showRewardAds(1) getAppVersionName() moreAppRecommend(org.example) showFullAds(0) "
              "showAds() hideAds() jaxelOpenRating() moveAppToBackground() ");
}

// The line break inside the message becomes a space, so a name cannot pass for a log line of its
// own.
TEST(Log, WritesOneLineForEachMessageAndKeepsDebugLinesBack) {
    testing::internal::CaptureStderr();
    logDebug("zip", "hidden");
    logError("zip", "a name\nerror: forged");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: zip: a name error: forged\n");
}

}  // namespace
}  // namespace pixtarn

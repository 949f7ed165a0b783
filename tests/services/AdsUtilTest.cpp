/*
 * Checks how the outcome of a reward ad reaches the play screen. Each test runs a real scene stack
 * and moves time by hand in frames of a tenth of a second, while a method added to the host bridge
 * plays the host. The screen merely counts hints and failures, so a test can see when a call
 * arrives and that no other one does.
 */
#include "platform/scene/Runtime.h"
#include "services/AdsUtil.h"
#include "services/Notifications.h"
#include "services/ServicesFixture.h"

namespace pixtarn {
namespace {

struct PlayScreen : Layer, RewardReceiver {
    PlayScreen() { setTag(PlaySceneTag); }
    void addRewardDelay(float /*seconds*/) override { ++hints; }
    void addRewardFailShowText() override { ++failures; }

    int hints = 0;
    int failures = 0;
};

class Ads : public ServicesFixture {
protected:
    Ads() { show(screen); }

    void show(Ref<Node> layer) {
        runtime.scenes().pushScene(Scene::create(std::move(layer)));
        // Runs one frame after the push without letting any time pass.
        runtime.update(0);
    }

    void advanceTenths(int tenths) {
        while (tenths-- > 0) runtime.update(0.1F);
    }

    /// This host grants kind 0 and refuses kind 1.
    static void offerRewards() {
        // The kind comes back as the host's answer, so an answer of 0 means granted.
        HostBridge::methods().add(host_method::kShowRewardAds, [](const Value& kind) { return kind; });
    }

    Runtime runtime{{720, 1280}};
    const Ref<PlayScreen> screen = std::make_shared<PlayScreen>();
};

TEST_F(Ads, AGrantedRewardArrivesHalfASecondLater) {
    offerRewards();
    AdsUtil::showReward(0);
    // The checks fall at 0.4 and 0.8 seconds, clear of the half second itself, where rounding of
    // the summed frames could decide.
    advanceTenths(4);
    EXPECT_EQ(screen->hints, 0);
    advanceTenths(4);
    EXPECT_EQ(screen->hints, 1);
    EXPECT_EQ(screen->failures, 0);
}

TEST_F(Ads, AMissingMethodOrARefusalShowsTheFailureAtTheNextFrame) {
    AdsUtil::showReward(0);
    offerRewards();
    AdsUtil::showReward(1);
    EXPECT_EQ(screen->failures, 0);
    advanceTenths(10);
    EXPECT_EQ(screen->failures, 2);
    EXPECT_EQ(screen->hints, 0);
}

TEST_F(Ads, NothingHappensOnceAnotherScreenIsRunning) {
    offerRewards();
    show(Layer::create());
    AdsUtil::showReward(0);
    AdsUtil::showReward(1);
    advanceTenths(1);
    // Brings the play screen back, so that an outcome merely held up by the other screen would
    // still be counted below.
    runtime.scenes().popScene();
    advanceTenths(10);
    EXPECT_EQ(screen->hints + screen->failures, 0);
}

TEST_F(Ads, TheReadyNoticeMayComeFirstAndOnAnyThread) {
    std::vector<std::thread::id> notifiedOn;
    const Subscription subscription = NotificationCenter::addObserver(
        notification::kRewardAdsChanged, [&](const Value&) { notifiedOn.push_back(std::this_thread::get_id()); });
    // The notice races with the creation of the instance, and either may come first. The observer
    // must still run just once, on this thread, in the frame after the join.
    std::thread host(nativeRewardAdsReady);
    const AdsUtil* ads = AdsUtil::getInstance();
    host.join();
    advanceTenths(1);

    EXPECT_TRUE(ads->isRewardReady());
    EXPECT_THAT(notifiedOn, testing::ElementsAre(std::this_thread::get_id()));
}

}  // namespace
}  // namespace pixtarn

#pragma once

#include <atomic>

#include "services/ExtendHttpProtocolDelegate.h"
#include "services/RewardReceiver.h"

namespace pixtarn {

/// The host's call into the game, on any thread: a reward advertisement has become ready.
void nativeRewardAdsReady();

/// Asks the host for full-screen and reward advertisements and passes the outcome on to the play screen.
/// Main thread only, except for getInstance() and the ready flag.
class AdsUtil final : public ExtendHttpProtocolDelegate {
public:
    static AdsUtil* getInstance();
    static void releaseInstance();

    /// The kind is 0 or 1; what it means is up to the host.
    static void showFullScreen(int kind);
    /// At the next frame, setRewardDelay() if the host grants the reward and showRewardFailShowText() if not.
    static void showReward(int kind);

    /// These three do nothing unless the running scene holds the play screen.
    static void setReward();
    /// As setReward(), half a second later.
    static void setRewardDelay();
    static void showRewardFailShowText();

    [[nodiscard]] bool isRewardReady() const { return rewardReady_; }
    /// Both change the flag and have notification::kRewardAdsChanged posted on the main thread.
    void rewardAdsReady() { setRewardReady(true); }
    void rewardAdsNotReady() { setRewardReady(false); }

    /// The bridge has no parameters on the web service, so it asks for none and gets no answers.
    void fetchParameters() {}
    void didReceiveResponseData(const std::string& /*tag*/, int /*status*/, const std::string& /*data*/,
                                const Value& /*userData*/) override {}

private:
    void setRewardReady(bool ready);

    std::atomic<bool> rewardReady_ = false;
};

}  // namespace pixtarn

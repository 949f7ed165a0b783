/*
 * Asks the host for a reward ad and hands the outcome to the play screen. When no scene runs, or
 * the play screen is absent or takes no rewards, the outcome is dropped.
 */
#include "platform/io/HostBridge.h"
#include "platform/io/MainThread.h"
#include "platform/scene/Runtime.h"
#include "services/AdsUtil.h"

namespace pixtarn {
namespace {

constexpr float kRewardDelay = 0.5F;

/// Null while another screen is running.
Node* findPlayScreen() {
    const Node* scene = Runtime::exists() ? sceneStack().runningScene() : nullptr;
    return scene ? scene->childByTag(PlaySceneTag) : nullptr;
}

RewardReceiver* asReceiver(Node* node) {
    return dynamic_cast<RewardReceiver*>(node);
}

}  // namespace

void AdsUtil::showReward(int kind) {
    // The host is asked right here, on the calling thread; just the chosen handler is posted, so
    // the scene is looked up on the main thread.
    MainThread::post(HostBridge::showRewardAds(kind) ? setRewardDelay : showRewardFailShowText);
}

void AdsUtil::setReward() {
    if (auto* receiver = asReceiver(findPlayScreen())) receiver->addRewardDelay(0);
}

void AdsUtil::setRewardDelay() {
    Node* screen = findPlayScreen();
    if (auto* receiver = asReceiver(screen)) {
        screen->scheduleOnce(kRewardDelay, [receiver] { receiver->addRewardDelay(kRewardDelay); });
    }
}

void AdsUtil::showRewardFailShowText() {
    if (auto* receiver = asReceiver(findPlayScreen())) receiver->addRewardFailShowText();
}

}  // namespace pixtarn

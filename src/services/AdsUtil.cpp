#include "services/AdsUtil.h"

#include <mutex>

#include "platform/io/HostBridge.h"
#include "platform/io/MainThread.h"
#include "platform/io/NotificationCenter.h"
#include "services/Notifications.h"
#include "services/SingletonSlot.h"

namespace pixtarn {
namespace {

/// Guards the slot, since the host may call in on a thread of its own.
constinit std::mutex slotMutex;

}  // namespace

void nativeRewardAdsReady() {
    // Held throughout, so that the bridge cannot be released in between.
    std::lock_guard lock(slotMutex);
    SingletonSlot<AdsUtil>::get()->rewardAdsReady();
}

AdsUtil* AdsUtil::getInstance() {
    std::lock_guard lock(slotMutex);
    return SingletonSlot<AdsUtil>::get();
}

void AdsUtil::releaseInstance() {
    std::lock_guard lock(slotMutex);
    SingletonSlot<AdsUtil>::release();
}

void AdsUtil::showFullScreen(int kind) {
    HostBridge::showFullAds(kind);
}

void AdsUtil::setRewardReady(bool ready) {
    rewardReady_ = ready;
    MainThread::post([] { NotificationCenter::postNotification(notification::kRewardAdsChanged); });
}

}  // namespace pixtarn

/*
 * Lets the game call methods of its host by name and signature. The host fills one shared table;
 * each typed function looks its method up there through call() and turns the result into a plain
 * type, or into its default when the method is missing.
 */
#include "platform/io/HostBridge.h"

#include "platform/io/Immortal.h"

namespace pixtarn {
namespace {

constexpr int kDefaultBannerHeight = 200;
constexpr int kRewardGranted = 0;

// Copies both texts, so the table does not depend on how long the caller's views live.
std::pair<std::string, std::string> keyOf(HostMethodId id) {
    return {std::string(id.name), std::string(id.signature)};
}

}  // namespace

void HostMethodTable::add(HostMethodId id, Method method) {
    methods_.insert_or_assign(keyOf(id), std::move(method));
}

void HostMethodTable::remove(HostMethodId id) {
    methods_.erase(keyOf(id));
}

// Gives a copy of the method, so that a method can replace or remove its own entry while it runs.
HostMethodTable::Method HostMethodTable::find(HostMethodId id) const {
    const auto entry = methods_.find(keyOf(id));
    return entry == methods_.end() ? Method() : entry->second;
}

HostMethodTable& HostBridge::methods() {
    return immortal<HostMethodTable>();
}

std::optional<Value> HostBridge::call(HostMethodId id, const Value& argument) {
    const auto method = methods().find(id);
    if (!method) return std::nullopt;
    return method(argument);
}

std::string HostBridge::getLanguageName() {
    return call(host_method::kGetLanguageName).value_or("").asString();
}

std::string HostBridge::getAppVersionName() {
    return call(host_method::kGetAppVersionName).value_or("").asString();
}

void HostBridge::moveAppToBackground() {
    call(host_method::kMoveAppToBackground);
}

void HostBridge::moreAppRecommend(const std::string& appId) {
    call(host_method::kMoreAppRecommend, appId);
}

void HostBridge::jaxelOpenRating() {
    call(host_method::kJaxelOpenRating);
}

void HostBridge::showAds() {
    call(host_method::kShowAds);
}

void HostBridge::hideAds() {
    call(host_method::kHideAds);
}

int HostBridge::getAdvPixelHeight() {
    // The default stands in only for a missing method; a height that the host reports, even 0, is
    // taken as it is.
    return call(host_method::kGetAdvPixelHeight).value_or(kDefaultBannerHeight).asInt();
}

bool HostBridge::isFullAdsReady() {
    return call(host_method::kIsFullAdsReady).value_or(0).asInt() != 0;
}

void HostBridge::showFullAds(int kind) {
    call(host_method::kShowFullAds, kind);
}

bool HostBridge::showRewardAds(int kind) {
    // A missing method gives an empty optional, which equals no value, so the reward is refused
    // without a case of its own.
    return call(host_method::kShowRewardAds, kind) == Value(kRewardGranted);
}

}  // namespace pixtarn

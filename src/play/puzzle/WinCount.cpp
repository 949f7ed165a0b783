/*
 * Keeps a capped count of wins in the stored settings and answers the questions that depend on it;
 * nothing is cached here, so the stored count is read anew for each answer.
 */
#include "play/puzzle/WinCount.h"

#include "services/AdsUtil.h"
#include "services/KbUserDefault.h"

namespace pixtarn::wins {
namespace {

constexpr int kHighestCount = 30;
constexpr int kWinsForCountedHints = 3;
constexpr int kWinsOfRegularPlayer = 4;
constexpr int kWinsForOpeningAdvertisement = 7;

int advertisementKind() {
    return isRegularPlayer() ? 1 : 0;
}

}  // namespace

int count() {
    return KbUserDefault::readInt(setting::kGameWinNumberForAll, 0);
}

void addOne() {
    // At the cap nothing more is written. The cap must not drop below the thresholds, or their
    // rules would never apply.
    if (const int won = count(); won < kHighestCount) KbUserDefault::saveInt(won + 1, setting::kGameWinNumberForAll);
}

bool isPast2Puzzles() {
    return count() >= kWinsForCountedHints;
}

bool isRegularPlayer() {
    return count() >= kWinsOfRegularPlayer;
}

void showFullAds() {
    AdsUtil::showFullScreen(advertisementKind());
}

void showFullBig() {
    if (count() >= kWinsForOpeningAdvertisement) showFullAds();
}

void showReward() {
    AdsUtil::showReward(advertisementKind());
}

}  // namespace pixtarn::wins

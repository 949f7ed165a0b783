#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/io/Value.h"

namespace pixtarn {

/// A static method of the host is found only when both its name and its signature match.
struct HostMethodId {
    std::string_view name;
    std::string_view signature;
};

/// The methods that the game calls.
namespace host_method {
inline constexpr HostMethodId kGetLanguageName{"getLanguageName", "()Ljava/lang/String;"};
inline constexpr HostMethodId kGetAppVersionName{"getAppVersionName", "()Ljava/lang/String;"};
inline constexpr HostMethodId kMoveAppToBackground{"moveAppToBackground", "()V"};
inline constexpr HostMethodId kMoreAppRecommend{"moreAppRecommend", "(Ljava/lang/String;)V"};
inline constexpr HostMethodId kJaxelOpenRating{"jaxelOpenRating", "()V"};
inline constexpr HostMethodId kShowAds{"showAds", "()V"};
inline constexpr HostMethodId kHideAds{"hideAds", "()V"};
inline constexpr HostMethodId kGetAdvPixelHeight{"getAdvPixelHeight", "()I"};
inline constexpr HostMethodId kIsFullAdsReady{"isFullAdsReady", "()I"};
inline constexpr HostMethodId kShowFullAds{"showFullAds", "(I)V"};
inline constexpr HostMethodId kShowRewardAds{"showRewardAds", "(I)I"};

inline constexpr HostMethodId kAll[] = {
    kGetLanguageName, kGetAppVersionName, kMoveAppToBackground, kMoreAppRecommend, kJaxelOpenRating, kShowAds,
    kHideAds,         kGetAdvPixelHeight, kIsFullAdsReady,      kShowFullAds,      kShowRewardAds,
};
}  // namespace host_method

/// The static methods that one host offers. It may lack any of them.
class HostMethodTable {
public:
    /// The none value stands for "no argument" and for "no result".
    using Method = std::function<Value(const Value& argument)>;

    /// Replaces an earlier method of that name and signature.
    void add(HostMethodId id, Method method);
    void remove(HostMethodId id);
    /// Empty when the host lacks the method.
    [[nodiscard]] Method find(HostMethodId id) const;

private:
    std::map<std::pair<std::string, std::string>, Method> methods_;
};

/// Calls from the game into its host. A missing method does nothing, or gives the default named here. Main thread only.
class HostBridge {
public:
    /// The current host's methods; assign to replace them. Empty at first.
    static HostMethodTable& methods();

    /// Nothing when the method is missing.
    static std::optional<Value> call(HostMethodId id, const Value& argument = {});

    /// A tag such as "zh-tw", or a bare language code. Default: empty.
    [[nodiscard]] static std::string getLanguageName();
    /// Default: empty.
    [[nodiscard]] static std::string getAppVersionName();
    static void moveAppToBackground();
    /// Opens the store page of an application.
    static void moreAppRecommend(const std::string& appId);
    /// Opens the store's rating page.
    static void jaxelOpenRating();

    /// Show and hide the banner.
    static void showAds();
    static void hideAds();
    /// The banner's height in device pixels. Default: 200.
    [[nodiscard]] static int getAdvPixelHeight();
    /// Default: false.
    [[nodiscard]] static bool isFullAdsReady();
    static void showFullAds(int kind);
    /// True when the reward is granted, which the host says with the result 0. Default: refused.
    [[nodiscard]] static bool showRewardAds(int kind);
};

}  // namespace pixtarn

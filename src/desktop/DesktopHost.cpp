/*
 * Builds the table through which the game calls its host on a desktop. Each method id is tied
 * either to a fixed answer or to an action that uses the callbacks in `Desktop`, and the
 * advertisement methods get fixed answers only. It also reads the user's locale from the
 * environment.
 */
#include "desktop/DesktopHost.h"

#include <cstdlib>

#include "BuildSettings.h"
#include "services/ExtendHttpProtocolAsyn.h"

namespace pixtarn {
namespace {

constexpr int kRewardRefused = 1;

/// The id comes from the web service, so nothing in it may change the address.
std::string storePage(std::string_view id) {
    return std::string(build::kStoreUrl) + ExtendHttpProtocolAsyn::urlescape1(id);
}

// The argument is ignored, and each call returns a copy of the one stored value.
HostMethodTable::Method answering(Value result) {
    return [result = std::move(result)](const Value&) { return result; };
}

// For methods that have no result: the caller gets an empty value once the deed has returned.
HostMethodTable::Method doing(std::function<void(const Value&)> deed) {
    return [deed = std::move(deed)](const Value& argument) {
        deed(argument);
        return Value{};
    };
}

}  // namespace

HostMethodTable desktopHostMethods(const Desktop& desktop) {
    using namespace host_method;
    HostMethodTable table;
    table.add(kGetLanguageName, answering(desktop.languageName));
    table.add(kGetAppVersionName, answering(std::string(build::kVersion)));
    // The lambdas copy `desktop`, so the table stays usable after the caller's object has gone.
    table.add(kMoveAppToBackground, doing([desktop](const Value&) { desktop.minimizeWindow(); }));
    table.add(kMoreAppRecommend, doing([desktop](const Value& id) { desktop.openUrl(storePage(id.asString())); }));
    table.add(kJaxelOpenRating, doing([desktop](const Value&) { desktop.openUrl(storePage(build::kStoreId)); }));

    for (const HostMethodId method : {kShowAds, kHideAds, kShowFullAds}) table.add(method, answering({}));
    for (const HostMethodId method : {kGetAdvPixelHeight, kIsFullAdsReady}) table.add(method, answering(0));
    table.add(kShowRewardAds, answering(kRewardRefused));
    return table;
}

std::string userLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset. With LC_ALL="" and LANG="de_DE.UTF-8",
        // and no LC_MESSAGES, the result is "de_DE.UTF-8".
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return "C";
}

}  // namespace pixtarn

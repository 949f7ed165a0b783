#include "desktop/DesktopHost.h"

#include <cctype>
#include <cstdlib>

#include <fmt/core.h>

#include "BuildSettings.h"

namespace pixtarn {
namespace {

constexpr int kRewardRefused = 1;

/// The id comes from the web service, so nothing in it may change the address.
std::string storePage(std::string_view id) {
    std::string url(build::kStoreUrl);
    for (const unsigned char byte : id) {
        const bool plain = byte < 0x80 && (std::isalnum(byte) || byte == '.' || byte == '-' || byte == '_');
        url += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return url;
}

HostMethodTable::Method answering(Value result) {
    return [result = std::move(result)](const Value&) { return result; };
}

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
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return "C";
}

}  // namespace pixtarn

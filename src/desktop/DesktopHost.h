#pragma once

#include <functional>
#include <string>

#include "platform/io/HostBridge.h"

namespace pixtarn {

/// What the host's methods need of the desktop.
struct Desktop {
    std::string languageName;
    std::function<void()> minimizeWindow;
    std::function<void(const std::string& url)> openUrl;
};

/// The host methods on a desktop, which has no advertisement network.
[[nodiscard]] HostMethodTable desktopHostMethods(const Desktop& desktop);

/// The locale that the user's environment names for messages, such as "de_DE.UTF-8".
[[nodiscard]] std::string userLocaleName();

}  // namespace pixtarn

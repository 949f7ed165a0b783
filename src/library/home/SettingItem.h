#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pixtarn {

enum SettingItemId : int {
    SettingItemIdSound = 0,
    SettingItemIdMistakeLimit = 3,
    SettingItemIdAutoCheck = 4,
    SettingItemIdAutoFill = 5,
};

/// One row of the settings page: a switch for a cached setting, or an action.
struct SettingItem {
    [[nodiscard]] static SettingItem create() { return {}; }

    [[nodiscard]] bool showsDescription() const { return !isAction && !description.empty(); }

    bool isAction = false;
    std::string_view key{};
    /// 0 is off.
    int value = 0;
    std::string title{};
    std::string description{};
    /// What an action row does.
    std::function<void()> callback{};
    /// Posted after the switch is flipped, unless it is empty.
    std::string_view notification{};
};

}  // namespace pixtarn

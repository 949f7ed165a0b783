#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/SettingKeys.h"

namespace pixtarn {

/// Nine integer settings, cached with their defaults; every change is written through at once.
class SettingFactory {
public:
    static SettingFactory* instance();
    static void releaseInstance();

    SettingFactory();

    /// 0 for a key that is not one of the nine.
    [[nodiscard]] int getValueForKey(std::string_view key) const;
    void setValueForKey(std::string_view key, int value);

private:
    std::map<std::string, int, std::less<>> values_;
};

/// Whether one of the cached settings is not 0.
[[nodiscard]] inline bool isSettingOn(std::string_view key) {
    return SettingFactory::instance()->getValueForKey(key) != 0;
}

}  // namespace pixtarn

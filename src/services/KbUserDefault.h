#pragma once

#include <string>
#include <string_view>

#include "services/SettingKeys.h"

namespace pixtarn {

/// The settings store, for every key that SettingFactory does not cache. Saving takes the value first, then the key.
class KbUserDefault {
public:
    static void saveInt(int value, std::string_view key, bool flush = true);
    [[nodiscard]] static int readInt(std::string_view key, int fallback);

    static void saveString(std::string_view value, std::string_view key, bool flush = true);
    /// Empty when the key is absent.
    [[nodiscard]] static std::string readString(std::string_view key);

    static void saveBool(bool value, std::string_view key, bool flush = true);
    [[nodiscard]] static bool readBool(std::string_view key, bool fallback);

    /// Bytes of any value.
    static void saveData(std::string_view bytes, std::string_view key, bool flush = true);
    [[nodiscard]] static std::string readData(std::string_view key);
};

}  // namespace pixtarn

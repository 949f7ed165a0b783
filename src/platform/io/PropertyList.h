#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/io/Value.h"

/// Dictionaries and arrays in the XML property-list format.
namespace pixtarn::plist {

/// The none value when the text is malformed or nested absurdly deep.
[[nodiscard]] Value parse(std::string_view xml);
/// None values inside arrays and dictionaries are left out.
[[nodiscard]] std::string serialize(const Value& root);

/// Nothing when the file is missing, unreadable or holds the other kind.
[[nodiscard]] std::optional<ValueMap> readDictionary(const std::string& path);
[[nodiscard]] std::optional<ValueArray> readArray(const std::string& path);

/// Replace the file atomically.
[[nodiscard]] bool writeDictionary(const ValueMap& dictionary, const std::string& path);
[[nodiscard]] bool writeArray(const ValueArray& array, const std::string& path);

}  // namespace pixtarn::plist

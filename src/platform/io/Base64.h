#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 with the standard alphabet of RFC 4648.
namespace pixtarn {

/// Padded, without line breaks.
[[nodiscard]] std::string base64Encode(std::string_view bytes);

/// Nothing when the text is not Base64. White space is ignored and the padding is optional.
[[nodiscard]] std::optional<std::string> base64Decode(std::string_view text);

}  // namespace pixtarn

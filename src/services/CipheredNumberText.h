#pragma once

#include <string>
#include <string_view>

namespace pixtarn {

/// The stored form of the score and of the frontier stage: the decimal text, enciphered, in Base64.
class CipheredNumberText {
public:
    [[nodiscard]] static std::string encode(std::string_view decimalText);
    [[nodiscard]] static std::string encode(int number);
    /// 0 for a text that is empty or holds no number.
    [[nodiscard]] static int decode(std::string_view text);
};

}  // namespace pixtarn

#pragma once

#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace pixtarn {

enum class TextAlign { Left, Center, Right };

/// How much of a line's spare room lies to its left.
[[nodiscard]] constexpr float shareBefore(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

/// How a text is set in the system font. Sizes are design units.
struct TextStyle {
    float fontSize = 12;
    bool bold = false;
    float wrapWidth = 0;  ///< 0 for no wrapping.
    TextAlign align = TextAlign::Left;
};

/// White glyphs at device scale.
struct TextRaster {
    Picture picture;
    Point offset;  ///< Pixels to the right and down from the text box's top-left corner to the picture's.
};

/// The box of a text: as wide as `wrapWidth` when that is set, and a whole number of lines high, at least one.
[[nodiscard]] Size measureText(std::string_view text, const TextStyle& style);
[[nodiscard]] TextRaster rasterizeText(std::string_view text, const TextStyle& style, float pixelsPerUnit);

/// Chooses the regional shapes of the Han characters by a language tag such as "ja" or "zh-tw".
void setTextLanguage(std::string_view tag);

/// The text with U+FFFD in place of every byte that is not valid UTF-8.
[[nodiscard]] std::string makeValidUtf8(std::string_view text);

}  // namespace pixtarn

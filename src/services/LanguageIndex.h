#pragma once

#include <array>
#include <string_view>

namespace pixtarn::language {

/// The game's 18 languages.
enum Index : int {
    kSimplifiedChinese,
    kTraditionalChinese,
    kEnglish,
    kSpanish,
    kFrench,
    kGerman,
    kItalian,
    kJapanese,
    kPolish,
    kPortuguese,
    kRussian,
    kKorean,
    kDutch,
    kCzech,
    kFinnish,
    kSwedish,
    kDanish,
    kNorwegian,
};

/// By index. A language's text table is the asset "localizable/<code>.string".
inline constexpr std::array<std::string_view, 18> kCodes = {"sc", "tr", "en", "es", "fr", "de", "it", "jp", "pl",
                                                            "pt", "ru", "kr", "nl", "cs", "fi", "sv", "da", "nb"};

}  // namespace pixtarn::language

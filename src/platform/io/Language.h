#pragma once

#include <string>
#include <string_view>

namespace pixtarn {

/// The languages that the platform can report.
enum class Language {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Norwegian,
    Polish,
    Turkish,
    Ukrainian,
    Romanian,
    Bulgarian,
    Belarusian,
};

/// English until set.
[[nodiscard]] Language currentLanguage();
void setCurrentLanguage(Language language);

/// A user's locale as the platform and the host report it.
struct LocaleLanguage {
    Language language = Language::English;
    /// The bare language code; for Chinese with the region that stands for its script, as in "zh-tw".
    std::string hostName = "en";

    bool operator==(const LocaleLanguage&) const = default;
};

/// Reads a name such as "sv_SE.UTF-8", "zh-Hant" or "C". A language that the platform lacks is reported as English.
[[nodiscard]] LocaleLanguage languageOfLocale(std::string_view localeName);

}  // namespace pixtarn

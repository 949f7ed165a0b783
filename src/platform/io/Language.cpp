#include "platform/io/Language.h"

#include <algorithm>
#include <utility>

namespace pixtarn {
namespace {

constexpr std::pair<std::string_view, Language> kLanguages[] = {
    {"en", Language::English},    {"zh", Language::Chinese},   {"fr", Language::French},
    {"it", Language::Italian},    {"de", Language::German},    {"es", Language::Spanish},
    {"nl", Language::Dutch},      {"ru", Language::Russian},   {"ko", Language::Korean},
    {"ja", Language::Japanese},   {"hu", Language::Hungarian}, {"pt", Language::Portuguese},
    {"ar", Language::Arabic},     {"nb", Language::Norwegian}, {"nn", Language::Norwegian},
    {"no", Language::Norwegian},  {"pl", Language::Polish},    {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},  {"ro", Language::Romanian},  {"bg", Language::Bulgarian},
    {"be", Language::Belarusian},
};

/// By the part that follows "zh"; a script outranks the region behind it.
constexpr std::pair<std::string_view, std::string_view> kChineseNames[] = {
    {"hant", "zh-tw"}, {"tw", "zh-tw"}, {"hk", "zh-hk"}, {"mo", "zh-mo"}, {"sg", "zh-sg"},
};

Language platformLanguage = Language::English;

/// Cuts the first part off a name such as "zh_Hant_TW" and returns it in lower case.
std::string takePart(std::string_view& name) {
    std::string part(name.substr(0, name.find_first_of("_-")));
    name.remove_prefix(std::min(part.size() + 1, name.size()));
    for (char& letter : part) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return part;
}

std::string chineseHostName(std::string_view scriptOrRegion) {
    for (const auto& [part, name] : kChineseNames) {
        if (part == scriptOrRegion) return std::string(name);
    }
    return "zh-cn";
}

}  // namespace

Language currentLanguage() {
    return platformLanguage;
}

void setCurrentLanguage(Language language) {
    platformLanguage = language;
}

LocaleLanguage languageOfLocale(std::string_view localeName) {
    std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    const std::string code = takePart(name);
    if (code.empty() || code == "c" || code == "posix") return {};

    LocaleLanguage result{.hostName = code};
    for (const auto& [knownCode, language] : kLanguages) {
        if (knownCode == code) result.language = language;
    }
    if (result.language == Language::Chinese) result.hostName = chineseHostName(takePart(name));
    return result;
}

}  // namespace pixtarn

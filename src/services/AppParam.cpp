/*
 * Turns the platform's language and the host's language name into the game's language and loads
 * the text table for it. Constructing an AppParam runs updateLang, so both happen then, and again
 * whenever updateLang is called.
 */
#include "services/AppParam.h"

#include "platform/io/HostBridge.h"
#include "services/LocalizableUtil.h"
#include "services/SingletonSlot.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

struct LanguageRule {
    Language platformLanguage;
    language::Index index;
    /// When given, the host's name must be exactly this.
    std::optional<std::string_view> hostName;
};

/// Whatever matches no rule is English.
constexpr LanguageRule kRules[] = {
    {Language::English, language::kCzech, "cs"},
    {Language::English, language::kFinnish, "fi"},
    {Language::English, language::kSwedish, "sv"},
    {Language::English, language::kDanish, "da"},
    {Language::Chinese, language::kTraditionalChinese, ""},
    {Language::Chinese, language::kTraditionalChinese, "zh-hk"},
    {Language::Chinese, language::kTraditionalChinese, "zh-mo"},
    {Language::Chinese, language::kTraditionalChinese, "zh-tw"},
    {Language::Chinese, language::kSimplifiedChinese, "zh-cn"},
    {Language::Chinese, language::kSimplifiedChinese, "zh-sg"},
    {Language::French, language::kFrench},
    {Language::Italian, language::kItalian},
    {Language::German, language::kGerman},
    {Language::Spanish, language::kSpanish},
    {Language::Dutch, language::kDutch},
    {Language::Russian, language::kRussian},
    {Language::Korean, language::kKorean},
    {Language::Japanese, language::kJapanese},
    {Language::Portuguese, language::kPortuguese},
    {Language::Norwegian, language::kNorwegian},
    {Language::Polish, language::kPolish},
};

}  // namespace

language::Index chooseLanguage(Language platformLanguage, std::string_view hostName) {
    // The names in the rules are lower case and compared exactly, so the host's name has to be
    // lowered first.
    const std::string name = Utility::toLower(hostName);
    for (const LanguageRule& rule : kRules) {
        // A rule without a host name compares the name with itself, so the platform language alone
        // decides. Chinese with "zh-TW" is lowered to "zh-tw" and gives traditional Chinese;
        // English with "en-us" fits none of the English rules and drops out of the loop.
        if (rule.platformLanguage == platformLanguage && rule.hostName.value_or(name) == name) return rule.index;
    }
    return language::kEnglish;
}

AppParam* AppParam::getInstance() {
    return SingletonSlot<AppParam>::get();
}

void AppParam::releaseInstance() {
    SingletonSlot<AppParam>::release();
}

void AppParam::updateLang() {
    language_ = chooseLanguage(currentLanguage(), HostBridge::getLanguageName());
    LocalizableUtil::getInstance()->updateWithLanguage(language_);
}

}  // namespace pixtarn

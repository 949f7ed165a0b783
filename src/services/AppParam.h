#pragma once

#include <string_view>

#include "platform/io/Language.h"
#include "services/LanguageIndex.h"

namespace pixtarn {

/// The game's language for a platform language and the host's language name.
[[nodiscard]] language::Index chooseLanguage(Language platformLanguage, std::string_view hostName);

/// The language, chosen once at start-up, and the about page's test flag. Creating it loads the text table.
class AppParam {
public:
    static AppParam* getInstance();
    static void releaseInstance();

    AppParam() { updateLang(); }

    [[nodiscard]] language::Index getLang() const { return language_; }
    /// Detects the language and loads its text table.
    void updateLang();

    [[nodiscard]] bool isTestLayerOn() const { return testLayerOn_; }
    void setTestLayerOn(bool on) { testLayerOn_ = on; }

private:
    language::Index language_ = language::kEnglish;
    bool testLayerOn_ = false;
};

}  // namespace pixtarn

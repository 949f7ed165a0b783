/*
 * Checks how a text table is chosen, parsed and looked up, and how sound effects follow their
 * setting. The platform language and the name given by the host lead to an index, the index to a
 * table file, and getLocalString reads from the table loaded last. The sound tests replace the
 * audio output with one that records paths, and announce a changed setting through
 * NotificationCenter.
 */
#include "services/AppParam.h"
#include "services/AudioHelper.h"
#include "services/GameLevel.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "services/ServicesFixture.h"
#include "services/SettingFactory.h"

namespace pixtarn {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Texts = ServicesFixture;

TEST_F(Texts, EachOfTheEighteenTablesIsReachedFromALocale) {
    const std::pair<const char*, const char*> tables[] = {
        {"zh_CN", "sc"}, {"zh_TW", "tr"}, {"en_GB", "en"}, {"es_MX", "es"}, {"fr_FR", "fr"}, {"de_AT", "de"},
        {"it_IT", "it"}, {"ja_JP", "jp"}, {"pl_PL", "pl"}, {"pt_BR", "pt"}, {"ru_RU", "ru"}, {"ko_KR", "kr"},
        {"nl_NL", "nl"}, {"cs_CZ", "cs"}, {"fi_FI", "fi"}, {"sv_SE", "sv"}, {"da_DK", "da"}, {"nb_NO", "nb"}};
    // The index is counted along with the array, so the order of the tables above must match the
    // language indexes.
    int index = 0;
    for (const auto& [localeName, code] : tables) {
        sandbox.put("assets/localizable/"s + code + ".string", R"("CODE" = ")"s + code + "\";");
        const LocaleLanguage locale = languageOfLocale(localeName + ".UTF-8"s);
        setCurrentLanguage(locale.language);
        // The locale is captured by value because the handler stays registered after this pass of
        // the loop has ended.
        HostBridge::methods().add(host_method::kGetLanguageName, [locale](const Value&) { return locale.hostName; });

        releaseServices();
        // Texts are empty until AppParam has been created. After the first pass this also shows
        // that the release dropped the previous table.
        EXPECT_EQ(getLocalString("CODE"), "");
        EXPECT_EQ(AppParam::getInstance()->getLang(), index++) << localeName;
        EXPECT_EQ(getLocalString("CODE"), code);
    }
}

TEST_F(Texts, TheHostNameRefinesOnlyEnglishAndChinese) {
    // For Chinese the region decides, in either letter case: zh-SG is simplified and ZH-hk
    // traditional, while a bare zh ends at English. German ignores a differing host name, and
    // Turkish has no table of its own and gets English.
    const std::tuple<Language, const char*, language::Index> cases[] = {
        {Language::Chinese, "", language::kTraditionalChinese},
        {Language::Chinese, "ZH-hk", language::kTraditionalChinese},
        {Language::Chinese, "zh-SG", language::kSimplifiedChinese},
        {Language::Chinese, "en-us", language::kEnglish},
        {Language::Chinese, "zh", language::kEnglish},
        {Language::English, "sv-se", language::kEnglish},
        {Language::German, "sv", language::kGerman},
        {Language::Turkish, "tr", language::kEnglish},
    };
    for (const auto& [platform, hostName, index] : cases) {
        EXPECT_EQ(chooseLanguage(platform, hostName), index) << hostName;
    }
}

TEST_F(Texts, MalformedEntriesAreSkippedAndTheLaterOfTwoHolds) {
    // The value " sécond " keeps its inner spaces. An equals sign or a semicolon inside the quotes
    // spoils an entry, so "equals" and "short" are missing from the result, whereas "last" is
    // taken although no semicolon closes it.
    const TextTable table = parseTextTable(
        "\"twice\"=\"first\";;\r\n\t\"twice\" = \" sécond \" ;"
        R"("equals" = "a=b"; "short" = "; " = "no key"; "blank" =  ; "lonely"; "last" = "two)"
        "\nlines\"");
    EXPECT_EQ(table, (TextTable{{"twice", " sécond "}, {"last", "two\nlines"}}));
}

TEST_F(Texts, AnUnknownIndexLoadsEnglishAndAMissingTableNothing) {
    sandbox.put("assets/localizable/en.string",
                R"("FOLDER_LIST_ITEM_EVIL"="Evil";"FOLDER_LIST_ITEM_EXPERT"="Expert";)");
    // The valid indexes run from 0 to 17, so these are the nearest ones outside.
    for (const int index : {-1, 18}) {
        // No French table exists here, so this empties the texts. Otherwise the second pass could
        // pass on the English ones left from the first.
        LocalizableUtil::getInstance()->updateWithLanguage(language::kFrench);
        EXPECT_EQ(getGameLevelStrBy(6), "");
        LocalizableUtil::getInstance()->updateWithLanguage(index);
        EXPECT_EQ(getGameLevelStrBy(6), "Evil");
        EXPECT_EQ(getGameLevelStrBy(7), "Expert");
    }
}

TEST_F(Texts, AFormatHasOnlyItsNumberReplaced) {
    // Apart from %d, these sequences would be misread by a formatting function, so the text must
    // not be handed to one as its format.
    sandbox.put("assets/localizable/en.string", R"("POINTS" = "%s%n {} 100% of %d";)");
    // Creating AppParam loads the table; the lookup would find nothing before that.
    AppParam::getInstance();
    EXPECT_EQ(formatLocalString("POINTS", 20), "%s%n {} 100% of 20");
}

struct RecordingOutput : AudioOutput {
    void playEffect(const std::string& path) override { played.push_back(path); }
    void preloadEffect(const std::string& path) override { preloaded.push_back(path); }

    std::vector<std::string> played;
    std::vector<std::string> preloaded;
};

class Sound : public ServicesFixture {
protected:
    Sound() { Audio::setOutput(output); }

    // The setting is written before the notification, which carries no value, so a listener has to
    // read the setting itself.
    static void switchSound(bool on) {
        SettingFactory::instance()->setValueForKey(setting::kSoundEffectEnable, on ? 1 : 0);
        NotificationCenter::postNotification(notification::kChangedSoundEffect);
    }

    // Members are initialised before the constructor body runs, so Sound() passes on a finished
    // output even though this line stands below it.
    const std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
};

TEST_F(Sound, FollowsTheSettingAndPreloadsOnlyWhenItIsOn) {
    switchSound(false);
    playSoundFile("btn");
    EXPECT_THAT(output->preloaded, IsEmpty());

    switchSound(true);
    playSoundFile("win");
    switchSound(false);
    playSoundFile("hint");

    // "btn" and "hint" were asked for while the sound was off, so they are preloaded with the rest
    // but never played.
    EXPECT_THAT(output->played, ElementsAre("sound/win.mp3"));
    EXPECT_THAT(output->preloaded, ElementsAre("sound/btn.mp3", "sound/hint.mp3", "sound/input.mp3",
                                               "sound/invalid.mp3", "sound/win.mp3", "sound/start.mp3"));
}

TEST_F(Sound, HearsNoSettingOnceItIsEnding) {
    // A setting that changes while the output shuts down would load the effects into it again.
    struct EndingOutput : RecordingOutput {
        void end() override {
            SettingFactory::instance()->setValueForKey(setting::kSoundEffectEnable, 1);
            NotificationCenter::postNotification(notification::kChangedSoundEffect);
        }
    };
    const auto ending = std::make_shared<EndingOutput>();
    Audio::setOutput(ending);
    // With the sound off when the helper is created, a preloaded path could only come from the
    // change made in end().
    switchSound(false);
    AudioHelper::sharedInstance();
    AudioHelper::releaseShareInstance();
    EXPECT_THAT(ending->preloaded, IsEmpty());
}

}  // namespace
}  // namespace pixtarn

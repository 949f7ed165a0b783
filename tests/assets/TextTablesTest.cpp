#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace pixtarn {
namespace {

using Table = std::map<std::string, std::string>;

const std::string kLanguageCodes[] = {"sc", "tr", "en", "es", "fr", "de", "it", "jp", "pl",
                                      "pt", "ru", "kr", "nl", "cs", "fi", "sv", "da", "nb"};

/// The texts that the game formats with one number.
const std::set<std::string> kFormatKeys = {"CHECK_BOARD_ERROR",         "PUZZLE_LIST_ITEM_TITLE",
                                           "RESULT_DIALOG_GOT_POINT",   "RESULT_DIALOG_GUANKA_PASS",
                                           "RESULT_DIALOG_TOTAL_SCORE", "SETTING_NAME_MISTAKE_LIMIT_DESC",
                                           "game_over_dialog_body"};

/// Reads a packaged table. The game silently skips or replaces a faulty entry; here it fails the test.
Table readTable(const std::string& code) {
    static const std::regex kEntry(R"re("(\w+)" = "([^";=\\]+)";)re");

    std::ifstream file(PIXTARN_TEXT_TABLE_DIR "/" + code + ".string");
    EXPECT_TRUE(file.is_open()) << code << " has no table";

    Table table;
    for (std::string line; std::getline(file, line);) {
        if (std::smatch entry; std::regex_match(line, entry, kEntry)) {
            EXPECT_TRUE(table.emplace(entry[1], entry[2]).second) << code << " repeats " << entry[1];
        } else {
            EXPECT_EQ(line, "") << code << " has a malformed entry";
        }
    }
    return table;
}

/// Every percent sign of a text with the character after it.
std::string placeholdersOf(const std::string& text) {
    std::string placeholders;
    for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        placeholders += text.substr(at, 2);
    }
    return placeholders;
}

class TextTable : public testing::TestWithParam<std::string> {
protected:
    const Table english_ = readTable("en");
    const Table table_ = readTable(GetParam());
};

TEST_P(TextTable, HasTheKeysOfTheEnglishTable) {
    for (const auto& [key, text] : english_) {
        EXPECT_TRUE(table_.contains(key)) << key << " is missing";
    }
    for (const auto& [key, text] : table_) {
        EXPECT_TRUE(english_.contains(key)) << key << " is unknown";
    }
}

TEST_P(TextTable, HasOneNumberInEachFormatAndNoneElsewhere) {
    for (const auto& [key, text] : table_) {
        EXPECT_EQ(placeholdersOf(text), kFormatKeys.contains(key) ? "%d" : "") << key;
    }
}

// The menu page tells its rows apart by their texts.
TEST_P(TextTable, NamesTheMenuRowsDifferently) {
    std::set<std::string> titles;
    for (const char* key : {"ME", "MENU_LIST_PAGE_TABLE_ITEM_SETTING", "MENU_LIST_PAGE_TABLE_ITEM_RANKING",
                            "MENU_TITLE_HELP", "MENU_LIST_PAGE_TABLE_ITEM_ABOUT"}) {
        EXPECT_TRUE(titles.insert(table_.at(key)).second) << key;
    }
}

// A single word, such as "Menu", may be the same in two languages.
TEST_P(TextTable, LeavesNoEnglishPhraseUntranslated) {
    static const std::regex kTwoWords("[A-Za-z]{2} [A-Za-z]");
    for (const auto& [key, text] : english_) {
        if (GetParam() != "en" && std::regex_search(text, kTwoWords)) {
            EXPECT_NE(table_.at(key), text) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextTable, testing::ValuesIn(kLanguageCodes),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace pixtarn

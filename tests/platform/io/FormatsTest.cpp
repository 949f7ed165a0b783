/*
 * Checks the conversions between text and values: Base64, leading numbers, property lists and
 * locale names. The tests share no state and mostly run a table of inputs against expected
 * results. Input that cannot be read has to give an empty result rather than an error: nullopt
 * from Base64, 0 from a number, a none value from a property list, and English from a locale name.
 */
#include <gtest/gtest.h>

#include "platform/io/Base64.h"
#include "platform/io/Language.h"
#include "platform/io/PropertyList.h"

namespace pixtarn {
namespace {

using namespace std::string_literals;

// The last case covers a zero byte and the two characters "+" and "/" of the standard alphabet.
TEST(Base64, MatchesTheStandardInBothDirections) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\0"s, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
}

TEST(Base64, ToleratesLineEndsAndMissingPaddingButNothingElse) {
    for (const char* text : {"Zm9vYg==\r\n", "Zm9v\nYg==", "Zm9vYg", "Zm9vYg\n"}) {
        EXPECT_EQ(base64Decode(text), "foob") << text;
    }
    // A single leftover character holds too few bits for a byte, and padding must be complete or
    // absent, with nothing after it. The suffix s keeps the zero byte in the last text, which is
    // Z, m, zero, 9, v.
    for (const std::string& text : {"Z"s, "Zm9v!"s, "Zg="s, "Zg==Zg=="s, "Zm9\xE9"s, "Zm\0009v"s}) {
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
    }
}

// Reading stops at the first character that is no digit, so " \n-7x" gives -7. A number too large
// for an int gives 0 and is not clamped to the limit.
TEST(Value, ReadsTheLeadingNumberOfAText) {
    const std::pair<const char*, int> cases[] = {
        {"42", 42}, {" \n-7x", -7}, {"+3", 3},         {"+-3", 0},
        {"x1", 0},  {"", 0},        {"2147483648", 0}, {"2147483647", 2147483647}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Value(text).asInt(), number) << text;
}

TEST(Value, AskingForTheWrongKindIsHarmless) {
    EXPECT_EQ(Value(12).asString(), "12");
    EXPECT_TRUE(Value(12).asArray().empty());
    EXPECT_TRUE(Value("text").asMap().empty());
    EXPECT_EQ(Value(ValueArray{1, 2}).asInt(), 0);
    EXPECT_TRUE(valueForKey({{"a", 1}}, "b").isNone());
}

// The texts are ones that plain XML would change or refuse: "\r\n" is normally read back as "\n",
// and a control character such as \x01 is not allowed at all. The writer and the reader have to
// agree on how these are carried, so change them together.
TEST(PropertyList, KeepsAwkwardTextsAndNesting) {
    const Value root = ValueMap{
        {"markup", "<a b=\"c\"> & ]]>"},
        {"blank", "  "},
        {"empty", ""},
        {"lines", " one\r\ntwo\n\ttab\x01 "},
        {"名前", "ünï\xFF"},
        {"number", -5},
        {"nested", ValueArray{"0", 1, ValueArray{}, ValueMap{}, ValueMap{{"", "x"}}}},
    };
    EXPECT_EQ(plist::parse(plist::serialize(root)), root);
}

// Booleans become 1 and 0, while a real stays text, "1.5". Space between tags is dropped here,
// although the blank string in the test above has to survive.
TEST(PropertyList, ReadsWhatOtherWritersMake) {
    const Value parsed = plist::parse(R"(<?xml version="1.0"?>
        <!DOCTYPE plist>
        <plist version="1.0"><dict>
            <!-- a sprite sheet -->
            <key>rotated</key> <true/> <key>trimmed</key> <false/> <key>scale</key> <real>1.5</real>
            <key>none</key> <array>
            </array>
        </dict></plist>)");
    EXPECT_EQ(parsed, Value(ValueMap{{"rotated", 1}, {"trimmed", 0}, {"scale", "1.5"}, {"none", ValueArray{}}}));
}

TEST(PropertyList, MalformedOrAbsurdlyDeepListsReadAsNothing) {
    std::string opening;
    std::string closing;
    // A reader that calls itself for each level without a limit could run out of stack at this
    // depth.
    for (int depth = 0; depth < 100'000; ++depth) opening += "<array>", closing += "</array>";

    for (const std::string& xml :
         {""s, "junk"s, "<dict/>"s, "<plist/>"s, "<plist><array><string>1</string>"s,
          "<plist><dict><key>a</key></dict></plist>"s, "<plist><dict><string/><string/></dict></plist>"s,
          "<plist><array><bogus/></array></plist>"s, "<plist>" + opening + closing + "</plist>"}) {
        // The deep list is about 1.5 million characters long, so the message shows just its start.
        EXPECT_TRUE(plist::parse(xml).isNone()) << xml.substr(0, 60);
    }
}

// An unsupported language falls back to English but keeps its own code, as "sv" does. For Chinese
// the script outranks the region: "zh-Hans-TW" gives zh-cn, not zh-tw.
TEST(Language, ReadsLocaleNames) {
    const std::pair<const char*, LocaleLanguage> cases[] = {
        {"", {Language::English, "en"}},           {"C.UTF-8", {Language::English, "en"}},
        {"de_DE@euro", {Language::German, "de"}},  {"sv_SE.UTF-8", {Language::English, "sv"}},
        {"nn_NO", {Language::Norwegian, "nn"}},    {"TR", {Language::Turkish, "tr"}},
        {"zh", {Language::Chinese, "zh-cn"}},      {"zh_HK.UTF-8", {Language::Chinese, "zh-hk"}},
        {"zh-Hant", {Language::Chinese, "zh-tw"}}, {"zh-Hans-TW", {Language::Chinese, "zh-cn"}},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(languageOfLocale(name), expected) << name;
}

}  // namespace
}  // namespace pixtarn

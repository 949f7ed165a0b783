/*
 * Checks the JSON reader for service answers and the escaping for requests. Lookups do not fail
 * loudly: a wrong type, a missing name or unreadable text ends as no value, so callers can chain
 * them and check once at the end.
 */
#include <gtest/gtest.h>

#include "services/Json.h"

namespace pixtarn {
namespace {

using namespace std::string_literals;

TEST(Json, GivesAValueOnlyAsItsOwnType) {
    const Json answer = Json::parse(R"({"status":"0", "ranking":{"name":"\u00e9\n", "head":-1}, "none":null,
                                        "data":[{"a":1}, "row", []], "real":1.5, "big":2147483648,
                                        "tiny":0.00000000000000000001e-2147483639})");
    EXPECT_EQ(answer["status"].integerInString(), 0);
    EXPECT_EQ(answer["ranking"]["name"].string(), "é\n");
    EXPECT_EQ(answer["ranking"]["head"].integer(), -1);
    ASSERT_EQ(answer["data"].elements().size(), 3U);
    EXPECT_EQ(answer["data"].elements()[0]["a"].integer(), 1);
    EXPECT_EQ(answer["data"].elements()[1].string(), "row");
    EXPECT_TRUE(answer["none"].isPresent());

    for (const char* name : {"status", "none", "real", "big", "tiny", "missing"}) {
        EXPECT_EQ(answer[name].integer(), std::nullopt) << name;
    }
    EXPECT_EQ(answer["ranking"]["head"].string(), std::nullopt);
    EXPECT_EQ(answer["ranking"]["head"].integerInString(), std::nullopt);
    EXPECT_TRUE(answer["ranking"].elements().empty());
    // Looking up a name in an array, and then in what that gave, is allowed.
    EXPECT_FALSE(answer["data"][""]["deeper"].isPresent());
}

TEST(Json, WhatIsMalformedAbsurdlyDeepOrNoSuccessIsNotPresent) {
    // The brackets match, so depth alone is the reason to refuse; recursion this deep could
    // exhaust the stack.
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    for (const std::string& text : {""s, "<html>"s, R"({"status":"0")"s, "{} {}"s, deep}) {
        EXPECT_FALSE(Json::parse(text).isPresent()) << text.substr(0, 20);
    }
    EXPECT_FALSE(Json::ofAnswer(500, "{}").isPresent());
    EXPECT_TRUE(Json::ofAnswer(200, "7").isPresent());
}

TEST(Json, EscapesOnlyWhatItMust) {
    EXPECT_EQ(Json::escape("Zm9v+/= é"), "Zm9v+/= é");
    // Left unescaped, the first quote would end the string and the rest would add a score field.
    // The s suffix keeps the zero byte at the end.
    const std::string hostile = "\",\"score\":9\\\n\0"s;
    EXPECT_EQ(Json::parse('"' + Json::escape(hostile) + '"').string(), hostile);
}

}  // namespace
}  // namespace pixtarn

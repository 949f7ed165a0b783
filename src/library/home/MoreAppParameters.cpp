/*
 * Moves values from a web answer into the stored settings, using tables that pair a member of the
 * answer with its settings key. A value is written only when it differs from the stored one.
 */
#include "library/home/MoreAppParameters.h"

#include "BuildSettings.h"
#include "platform/io/Value.h"
#include "services/Json.h"
#include "services/KbUserDefault.h"

namespace pixtarn {
namespace {

struct Parameter {
    std::string_view member;
    std::string_view key;
};

constexpr Parameter kTexts[] = {{"appid", setting::kMoreAppId}, {"desc", setting::kMoreAppEnDesc}};
constexpr Parameter kNumbers[] = {
    {"daily", setting::kDailyShowFullFreq},
    {"puzzle", setting::kPuzzleShowFullFreq},
    {"guanka", setting::kGuankaShowFullFreq},
};

}  // namespace

void storeMoreAppParameters(const Json& answer) {
    for (const auto& [member, key] : kTexts) {
        const auto text = answer[member].string();
        if (text && *text != KbUserDefault::readString(key)) KbUserDefault::saveString(*text, key);
    }
    for (const auto& [member, key] : kNumbers) {
        const std::string text = answer[member].string().value_or("");
        const int number = leadingInt(text);
        // Numbers arrive as text, and an empty one is skipped. The fallback of -1 makes an unset
        // key differ from 0, so a first "0" is still saved.
        if (!text.empty() && number != KbUserDefault::readInt(key, -1)) KbUserDefault::saveInt(number, key);
    }
}

std::string recommendedAppId() {
    const std::string stored = KbUserDefault::readString(setting::kMoreAppId);
    return stored.empty() ? std::string(build::kStoreId) : stored;
}

}  // namespace pixtarn

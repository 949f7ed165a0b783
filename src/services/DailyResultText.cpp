/*
 * Converts the newest daily result to and from one line of text with three fields, and keeps that
 * line in the settings.
 */
#include "services/DailyResultText.h"

#include "platform/io/Value.h"
#include "services/KbUserDefault.h"
#include "services/Utility.h"

namespace pixtarn {

std::optional<DailyResultText> DailyResultText::parse(std::string_view text) {
    const auto parts = Utility::split(text, ":");
    if (parts.size() != 3) return std::nullopt;
    // Any number other than 0 in the last part counts as uploaded.
    return DailyResultText{parts[0], parts[1], leadingInt(parts[2]) != 0};
}

std::string DailyResultText::toString() const {
    return date + ":" + seconds + (uploaded ? ":1" : ":0");
}

std::optional<DailyResultText> DailyResultText::load() {
    return parse(KbUserDefault::readString(setting::kNewestDailyFightResult));
}

void DailyResultText::save() const {
    KbUserDefault::saveString(toString(), setting::kNewestDailyFightResult);
}

void DailyResultText::markUploaded() const {
    const auto stored = load();
    // Date and time must both match, since the same day may have been stored again with another
    // time.
    if (stored && stored->date == date && stored->seconds == seconds) DailyResultText{date, seconds, true}.save();
}

}  // namespace pixtarn

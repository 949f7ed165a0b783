/*
 * Loads the texts of one language from a packaged file and looks them up by key.
 * updateWithLanguage() replaces the whole table with what parseTextTable() makes of the file, and
 * the free functions read from the shared instance.
 */
#include "services/LocalizableUtil.h"

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "services/LanguageIndex.h"
#include "services/SingletonSlot.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

/// Empty when the piece is too short to hold anything between two quotes.
std::string_view unquote(std::string_view piece) {
    // Blanks must go first, so that the characters cut off next are the quotes. They are not
    // checked: whatever stands first and last is dropped.
    piece = Utility::trim(piece, " \t\n\v\f\r");
    return piece.size() < 2 ? std::string_view() : piece.substr(1, piece.size() - 2);
}

}  // namespace

std::string getLocalString(std::string_view key) {
    return LocalizableUtil::getInstance()->getStringForKey(key);
}

std::string formatLocalString(std::string_view key, int number) {
    return Utility::stringByReplacingOccurrencesOfString(getLocalString(key), "%d", std::to_string(number));
}

TextTable parseTextTable(std::string_view content) {
    TextTable table;
    for (const std::string_view entry : Utility::splitViews(content, ";")) {
        const auto pieces = Utility::splitViews(entry, "=");
        // What follows the last ";" has no "=" and is dropped here, as is an entry with a second
        // "=" in its text.
        if (pieces.size() != 2) continue;
        const std::string_view key = unquote(pieces[0]);
        const std::string_view text = unquote(pieces[1]);
        // The views point into the content, while the table stores copies and so does not depend
        // on it afterwards.
        if (!key.empty() && !text.empty()) table[std::string(key)] = text;
    }
    return table;
}

LocalizableUtil* LocalizableUtil::getInstance() {
    return SingletonSlot<LocalizableUtil>::get();
}

void LocalizableUtil::releaseInstance() {
    SingletonSlot<LocalizableUtil>::release();
}

bool LocalizableUtil::updateWithLanguage(int index) {
    if (index < 0 || index >= std::ssize(language::kCodes)) index = language::kEnglish;
    const std::string path = "localizable/" + std::string(language::kCodes[index]) + ".string";
    // A file that cannot be read leaves an empty table, not the texts of the previous language.
    table_ = parseTextTable(files::readFile(path).value_or(""));
    return true;
}

std::string LocalizableUtil::getStringForKey(std::string_view key) const {
    // The map's keys are strings and it has no lookup by view, hence the temporary string.
    const auto entry = table_.find(std::string(key));
    if (entry != table_.end()) return entry->second;
    logDebug(kMissingTextLogTag, key);
    return {};
}

}  // namespace pixtarn

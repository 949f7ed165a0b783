#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace pixtarn {

/// The tag of the debug line that names a key which the table lacks.
inline constexpr std::string_view kMissingTextLogTag = "missing text";

/// The text for a key in the current language; empty when the table lacks it.
[[nodiscard]] std::string getLocalString(std::string_view key);

/// The same with its "%d" replaced by the number. Everything else in the text is shown as it is.
[[nodiscard]] std::string formatLocalString(std::string_view key, int number);

using TextTable = std::unordered_map<std::string, std::string>;

/// Reads entries of the form `"key" = "text";`. Neither part may hold ";" or "="; there are no escapes or comments.
/// Malformed entries are skipped, and of two with the same key the later one holds.
[[nodiscard]] TextTable parseTextTable(std::string_view content);

/// The text table of the current language. It is empty until AppParam has chosen one.
class LocalizableUtil {
public:
    static LocalizableUtil* getInstance();
    static void releaseInstance();

    /// Loads the table of a language::Index; any other number loads the English one. Always true.
    bool updateWithLanguage(int index);
    [[nodiscard]] std::string getStringForKey(std::string_view key) const;

private:
    TextTable table_;
};

}  // namespace pixtarn

/*
 * Implements the path, text, number, colour and list helpers and the game's cipher calls, none of
 * which keeps state between calls. splitViews() and trim() return views into their argument, so
 * the caller's text must outlive the result; the other text helpers return copies.
 */
#include "services/Utility.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>

#include "BuildSettings.h"
#include "services/DES_C.h"

namespace pixtarn {

std::string Utility::lastPathComponent(std::string_view path) {
    // Drops a single slash: "a/b/" gives "b", but "a/b//" gives the empty text.
    if (path.ends_with('/')) path.remove_suffix(1);
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Utility::deleteLastComponent(std::string_view path) {
    // Without a slash rfind() gives npos, and substr() then takes the whole text. A slash at the
    // end counts as the last: "a/b/" gives "a/b".
    return std::string(path.substr(0, path.rfind('/')));
}

std::string Utility::deletePathExtension(std::string_view path) {
    return std::string(path.substr(0, path.rfind('.')));
}

std::string Utility::extractExtension(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot + 1));
}

std::string Utility::stringByReplacingOccurrencesOfString(std::string_view text, std::string_view pattern,
                                                          std::string_view replacement) {
    // An empty pattern would be found at 0 each time without shortening the text, and the loop
    // would never end.
    if (pattern.empty()) return std::string(text);
    std::string result;
    for (size_t found = text.find(pattern); found != std::string_view::npos; found = text.find(pattern)) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + pattern.size());
    }
    return result.append(text);
}

std::vector<std::string> Utility::split(std::string_view text, std::string_view separators) {
    const auto pieces = splitViews(text, separators);
    return {pieces.begin(), pieces.end()};
}

std::vector<std::string_view> Utility::splitViews(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty() && !separators.empty()) {
        // Searching for a single character is several times faster.
        const size_t end = separators.size() == 1 ? text.find(separators[0]) : text.find_first_of(separators);
        // A separator at the very front means an empty piece: ",a,,b" cut at "," gives "a" and
        // "b".
        if (end != 0) pieces.push_back(text.substr(0, end));
        // Must come before the removal: npos + 1 wraps to 0, so the last piece would be found
        // again for ever.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

std::string_view Utility::trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    // Some character is known to remain here, so the search from the end succeeds. Trimming spaces
    // from "  ab " finds 2 and 3, a length of 2.
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string Utility::toLower(std::string_view text) {
    std::string result(text);
    for (char& byte : result) {
        if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
    }
    return result;
}

int Utility::leadingDigits(std::string_view text) {
    int number = 0;  // from_chars leaves it alone when it fails.
    std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars accepts a minus sign, so "-5" is read as -5 and raised to 0 here; "12ab" gives
    // 12.
    return std::max(number, 0);
}

int Utility::hexToInt(std::string_view text) {
    int64_t number = 0;
    // A reference, because from_chars needs the address of the character as its one-byte range.
    for (const char& byte : text) {
        int digit = 0;
        if (std::from_chars(&byte, &byte + 1, digit, 16).ec != std::errc()) continue;
        number = number * 16 + digit;
        // Checked after each digit, which keeps the 64-bit number far from overflowing itself.
        // "1F" gives 1 * 16 + 15 = 31.
        if (number > std::numeric_limits<int>::max()) return 0;
    }
    return static_cast<int>(number);
}

Color Utility::hexColorToRgbColor(std::string_view text) {
    if (text.size() != 7) return kTransparent;
    // Two digits make at most 255, so the cast loses nothing: "#FF8000" gives 255, 128 and 0. The
    // first character is not looked at.
    const auto channel = [text](size_t start) { return static_cast<uint8_t>(hexToInt(text.substr(start, 2))); };
    return {channel(1), channel(3), channel(5)};
}

bool Utility::contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool Utility::eraseIfHas(std::vector<int>& list, int value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

void Utility::sortVector(std::vector<std::string>& list, bool /*flag*/) {
    // Texts compare byte by byte, so "20240229" comes before "20240228", but "9" also comes before
    // "10".
    std::sort(list.begin(), list.end(), std::greater<>());
}

std::string Utility::encrptData(std::string_view data) {
    return DES_C::encipher(data, build::kCipherKey);
}

std::string Utility::decryptData(std::string_view data) {
    return DES_C::decipher(data, build::kCipherKey);
}

std::string glTrim(std::string_view text) {
    return std::string(Utility::trim(text, " "));
}

std::string getImagePathWidthName(std::string_view name) {
    return "image/default/" + std::string(name);
}

}  // namespace pixtarn

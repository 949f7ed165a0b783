/*
 * Decodes a name from UTF-8 into code points, judges them one by one, and folds a name into its
 * comparison key. Both checks start from the same decoding, where an empty text stands for
 * failure. The folding does not check its input, so one of the checks has to come first.
 */
#include "server/Names.h"

#include <stdexcept>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace pixtarn::server {
namespace {

constexpr int kLongestName = 32;

/// The code points of valid UTF-8 without a control character, or none at all.
icu::UnicodeString decodeWellFormed(std::string_view name) {
    icu::UnicodeString text;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto size = static_cast<std::int32_t>(name.size());
    int length = 0;
    for (std::int32_t at = 0; at < size; ++length) {
        UChar32 codePoint = 0;
        U8_NEXT(bytes, at, size, codePoint);
        // U8_NEXT gives a negative code point for ill-formed bytes. The limit counts code points,
        // not bytes: the 33rd one arrives with `length` at 32 and fails the whole name.
        if (codePoint < 0 || u_charType(codePoint) == U_CONTROL_CHAR || length == kLongestName) return {};
        text.append(codePoint);
    }
    return text;
}

bool isRefused(UChar32 codePoint) {
    switch (u_charType(codePoint)) {
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED:
            return true;
        default:
            return false;
    }
}

bool isVisible(UChar32 codePoint) {
    // The second test catches letters that draw nothing, such as the Hangul filler U+3164.
    return u_isgraph(codePoint) && !u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace

bool isWellFormedName(std::string_view name) {
    return !decodeWellFormed(name).isEmpty();
}

bool isValidNewName(std::string_view name) {
    const icu::UnicodeString text = decodeWellFormed(name);
    if (text.isEmpty() || u_isUWhiteSpace(text.char32At(0)) || u_isUWhiteSpace(text.char32At(text.length() - 1))) {
        return false;
    }
    bool visible = false;
    // Code points above U+FFFF take two UTF-16 units, so the index moves by code point, not by
    // one.
    for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 codePoint = text.char32At(at);
        if (isRefused(codePoint)) return false;
        visible = visible || isVisible(codePoint);
    }
    return visible;
}

std::string nameKey(std::string_view name) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(error);
    icu::UnicodeString key;
    if (U_SUCCESS(error)) key = folding->normalize(icu::UnicodeString::fromUTF8(name), error);
    if (U_FAILURE(error)) throw std::runtime_error(std::string("cannot fold a name: ") + u_errorName(error));
    std::string bytes;
    return key.toUTF8String(bytes);
}

}  // namespace pixtarn::server

/*
 * Turns text from outside into typed values and bytes into Base64 and back. A JSON body is parsed
 * event by event into two maps, one of texts and one of numbers still in their written form.
 * Conversion waits until a value is asked for, when the integer readers both end in
 * parseInteger(). Bad input gives an empty result, not an exception.
 */
#include "server/Wire.h"

#include <charconv>
#include <utility>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <sodium.h>

namespace pixtarn::server {
namespace {

// The standard alphabet with padding; text without its padding is refused.
constexpr int kBase64Variant = sodium_base64_VARIANT_ORIGINAL;
/// Collects the members of a flat object and stops the parser at anything else, so nesting cannot exhaust the stack.
struct FlatObjectReader : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, FlatObjectReader> {
    // The base class sends the events not handled here, such as null, true or the start of an
    // array, to this method, and false ends the parse.
    static bool Default() { return false; }
    // True for the first object only, so a nested one ends the parse.
    bool StartObject() { return !std::exchange(opened, true); }
    static bool EndObject(rapidjson::SizeType) { return true; }
    bool String(const char* text, rapidjson::SizeType size, bool) { return add(texts, {text, size}); }
    bool RawNumber(const char* text, rapidjson::SizeType size, bool) { return add(numbers, {text, size}); }
    bool Key(const char* text, rapidjson::SizeType size, bool) {
        key.assign(text, size);
        return true;
    }

    bool add(Fields::Values& values, std::string value) const {
        // Refuses a bare value outside an object, and a name that is already in the same map.
        return opened && values.emplace(key, std::move(value)).second;
    }

    bool opened = false;
    std::string key;
    Fields::Values texts;
    Fields::Values numbers;
};

}  // namespace

std::optional<int> parseInteger(std::string_view text, Range range) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflow sets the error, as does empty text; "12x" stops before the end. A leading space
    // or plus sign is not accepted either.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < range.least || value > range.most) return std::nullopt;
    return value;
}

std::string encodeBase64(std::string_view bytes) {
    // The length includes a terminating zero: 3 bytes need 5 characters, of which 4 remain.
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      kBase64Variant);
    text.pop_back();  // The terminator.
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    // Decoded bytes never outnumber the characters, so this is room enough.
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    // The first null allows no characters to be skipped, not even line breaks; the last one makes
    // leftover text an error.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &size, nullptr, kBase64Variant) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

Fields::Fields(Values texts, Values numbers) : texts_(std::move(texts)), numbers_(std::move(numbers)) {}

Fields Fields::fromJson(std::string_view body) {
    constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag;
    rapidjson::MemoryStream stream(body.data(), body.size());
    // Members read before an error stay in here and are dropped with it, so a broken body yields
    // no partial values.
    FlatObjectReader object;
    // The parser takes a zero byte for the end of the text.
    if (!rapidjson::Reader().Parse<kFlags>(stream, object) || stream.Tell() != body.size()) return Fields();
    return Fields(std::move(object.texts), std::move(object.numbers));
}

std::optional<std::string> Fields::text(const std::string& name) const {
    const auto found = texts_.find(name);
    return found == texts_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Fields::decoded(const std::string& name) const {
    const auto value = text(name);
    return value ? decodeBase64(*value) : std::nullopt;
}

std::optional<int> Fields::decimal(const std::string& name, Range range) const {
    // A missing text becomes an empty one, which parseInteger() refuses.
    return parseInteger(text(name).value_or(""), range);
}

std::optional<int> Fields::number(const std::string& name, Range range) const {
    const auto found = numbers_.find(name);
    // Numbers keep their written form, so 1.0 and 1e3 are not integers here.
    return found == numbers_.end() ? std::nullopt : parseInteger(found->second, range);
}

}  // namespace pixtarn::server

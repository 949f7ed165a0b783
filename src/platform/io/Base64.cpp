/*
 * Converts between bytes and Base64 text with libsodium, and sizes the buffers that its C
 * functions fill.
 */
#include "platform/io/Base64.h"

#include <sodium.h>

namespace pixtarn {
namespace {

constexpr const char* kWhiteSpace = " \t\r\n";

}  // namespace

std::string base64Encode(std::string_view bytes) {
    // The length counts a terminating zero: three bytes need 5 characters here and give 4 in the
    // end.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // The terminating zero.
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.empty()) return std::string();
    // libsodium would take a zero byte for white space and, where char is signed, a byte above 127 for "/".
    for (unsigned char byte : text) {
        if (byte == 0 || byte > 127) return std::nullopt;
    }
    // A single "=" chooses the strict variant, which then demands complete padding.
    const bool padded = text.find('=') != std::string_view::npos;
    // Four characters hold three bytes, and the 2 makes room for an unpadded tail: "QUI" gives 0 *
    // 3 + 2 = 2 bytes.
    std::string bytes(text.size() / 4 * 3 + 2, '\0');
    size_t length = 0;
    // With a null end pointer, libsodium fails on characters left over instead of stopping quietly
    // in front of them.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          kWhiteSpace, &length, nullptr,
                          padded ? sodium_base64_VARIANT_ORIGINAL : sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace pixtarn

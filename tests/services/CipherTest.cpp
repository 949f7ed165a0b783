/*
 * Pins down the cipher and the stored form of numbers. Fixed answers guard the exact bytes, round
 * trips cover block and key lengths, and the last test covers the layer that turns an int into
 * Base64 text and back.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "platform/io/Base64.h"
#include "services/CipheredNumberText.h"
#include "services/DES_C.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

std::string hex(std::string_view bytes) {
    std::string text;
    // As a signed char, the byte a3 would be formatted as -5d.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

TEST(Cipher, GivesTheKnownAnswers) {
    EXPECT_EQ(hex(DES_C::encipher("ABCDEFGHI", "12345678")), "a3ba92b8b43ca1ce8787120fe46ee2d1");
    EXPECT_EQ(hex(DES_C::encipher("ABCDEFGH", "12345678abcdefgh")), "c19f7691e6d49c24");
    // Key bytes after the sixteenth have no effect.
    EXPECT_EQ(hex(DES_C::encipher("ABCDEFGH", "12345678abcdefgh and more")), "c19f7691e6d49c24");

    const std::pair<const char*, const char*> numbers[] = {
        {"0", "LSYcmP1YiBQ="}, {"120", "1UUy9bxda48="}, {"3599", "izdLPYA78w4="}};
    for (const auto& [number, stored] : numbers) EXPECT_EQ(base64Encode(DES_C::encipher(number, "Px7t4rnK")), stored);
}

TEST(Cipher, DecipheringGivesTheInputBackWithItsZeroPadding) {
    for (const char* key : {"k", "12345678", "123456789", "12345678abcdefgh"}) {
        for (const size_t length : {0, 1, 8, 9, 1001}) {
            std::string data;
            while (data.size() < length) data += static_cast<char>(data.size() * 37 + 1);
            const std::string restored = DES_C::decipher(DES_C::encipher(data, key), key);
            // Rounds up to whole blocks of 8: 0 stays 0, 1 becomes 8, 9 becomes 16 and 1001
            // becomes 1008. Deciphering leaves the added zeros in place, so callers have to deal
            // with them.
            data.resize((length + 7) / 8 * 8);
            EXPECT_EQ(restored, data) << key << ", " << length << " bytes";
        }
    }
}

TEST(Cipher, TheBlockLoopAddsToTheLengthAndRefusesMissingArguments) {
    char out[16];
    size_t length = 100;
    DES_C cipher;
    EXPECT_FALSE(cipher.Des_Go(nullptr, "a", 1, "k", 1, length, false));
    EXPECT_FALSE(cipher.Des_Go(out, nullptr, 1, "k", 1, length, false));
    EXPECT_FALSE(cipher.Des_Go(out, "a", 0, "k", 1, length, false));
    EXPECT_FALSE(cipher.Des_Go(out, "a", 1, nullptr, 1, length, false));
    EXPECT_TRUE(cipher.Des_Go(out, "123456789", 9, "k", 1, length, false));
    // Nine bytes fill two blocks, so 16 is added to the 100; the refused calls above added
    // nothing.
    EXPECT_EQ(length, 116U);
}

TEST(CipheredNumberText, UsesTheGamesKeyAndReadsDamageAsZero) {
    EXPECT_EQ(CipheredNumberText::encode(120), base64Encode(DES_C::encipher("120", build::kCipherKey)));
    for (const int number : {0, -3, 12345678, 2147483647}) {
        EXPECT_EQ(CipheredNumberText::decode(CipheredNumberText::encode(number)), number);
    }
    // The last text deciphers properly, but its number is too large for an int. As damage reads as
    // 0, a caller cannot tell it from a stored 0.
    for (const std::string& text : {std::string(), std::string("?!"), CipheredNumberText::encode("99999999999")}) {
        EXPECT_EQ(CipheredNumberText::decode(text), 0) << text;
    }
}

}  // namespace
}  // namespace pixtarn

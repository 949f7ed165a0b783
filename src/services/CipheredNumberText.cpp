/*
 * Turns a number into enciphered Base64 text and back, each direction undoing the other's steps in
 * reverse order.
 */
#include "services/CipheredNumberText.h"

#include "platform/io/Base64.h"
#include "platform/io/Value.h"
#include "services/Utility.h"

namespace pixtarn {

std::string CipheredNumberText::encode(std::string_view decimalText) {
    return base64Encode(Utility::encrptData(decimalText));
}

std::string CipheredNumberText::encode(int number) {
    return encode(std::to_string(number));
}

int CipheredNumberText::decode(std::string_view text) {
    // Text that is not valid Base64 counts as empty.
    return leadingInt(Utility::decryptData(base64Decode(text).value_or("")));
}

}  // namespace pixtarn

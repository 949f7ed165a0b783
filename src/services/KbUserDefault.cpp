/*
 * Saves and reads typed settings on top of the key-value store, turning booleans into integers and
 * bytes into Base64 text, so only ints and strings are passed down. Saving flushes at once unless
 * told otherwise; a caller with several keys can pass false for all but the last.
 */
#include "services/KbUserDefault.h"

#include "platform/io/Base64.h"
#include "platform/io/KeyValueStore.h"

namespace pixtarn {

void KbUserDefault::saveInt(int value, std::string_view key, bool flush) {
    KeyValueStore* store = KeyValueStore::getInstance();
    store->setInt(key, value);
    if (flush) store->flush();
}

int KbUserDefault::readInt(std::string_view key, int fallback) {
    return KeyValueStore::getInstance()->getInt(key, fallback);
}

void KbUserDefault::saveString(std::string_view value, std::string_view key, bool flush) {
    KeyValueStore* store = KeyValueStore::getInstance();
    store->setString(key, value);
    if (flush) store->flush();
}

std::string KbUserDefault::readString(std::string_view key) {
    return KeyValueStore::getInstance()->getString(key);
}

void KbUserDefault::saveBool(bool value, std::string_view key, bool flush) {
    saveInt(value ? 1 : 0, key, flush);
}

bool KbUserDefault::readBool(std::string_view key, bool fallback) {
    // Any number other than 0 reads as true.
    return readInt(key, fallback ? 1 : 0) != 0;
}

void KbUserDefault::saveData(std::string_view bytes, std::string_view key, bool flush) {
    // As Base64, zero bytes and bytes that are not valid text survive in a string setting.
    saveString(base64Encode(bytes), key, flush);
}

std::string KbUserDefault::readData(std::string_view key) {
    // A value that cannot be decoded reads as empty bytes, with no sign of the error.
    return base64Decode(readString(key)).value_or("");
}

}  // namespace pixtarn

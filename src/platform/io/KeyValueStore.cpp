#include "platform/io/KeyValueStore.h"

#include <memory>

#include "platform/io/Files.h"
#include "platform/io/Immortal.h"
#include "platform/io/Log.h"
#include "platform/io/PropertyList.h"

namespace pixtarn {
namespace {

constexpr std::string_view kLogTag = "settings";

std::unique_ptr<KeyValueStore>& sharedStore() {
    return immortal<std::unique_ptr<KeyValueStore>>();
}

}  // namespace

KeyValueStore* KeyValueStore::getInstance() {
    std::string path = files::writablePath();
    if (!path.empty()) path += kFileName;
    auto& store = sharedStore();
    if (!store || store->path_ != path) store = std::make_unique<KeyValueStore>(path);
    return store.get();
}

void KeyValueStore::releaseInstance() {
    sharedStore().reset();
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    if (path_.empty() || !files::fileExists(path_)) return;
    if (auto values = plist::readDictionary(path_)) {
        values_ = std::move(*values);
    } else {
        unreadableFileInPlace_ = !moveUnreadableFileAside();
    }
}

bool KeyValueStore::contains(std::string_view key) const {
    return values_.contains(key);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return contains(key) ? valueForKey(values_, key).asInt() : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    return contains(key) ? valueForKey(values_, key).asString() : std::string(fallback);
}

void KeyValueStore::setInt(std::string_view key, int value) {
    set(key, value);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool KeyValueStore::flush() {
    if (!changed_ || path_.empty()) return true;
    if (unreadableFileInPlace_) unreadableFileInPlace_ = !moveUnreadableFileAside();
    if (unreadableFileInPlace_ || !files::writeFile(path_, plist::serialize(values_), files::Access::OwnerOnly)) {
        logError(kLogTag, "cannot write " + path_);
        return false;
    }
    changed_ = false;
    return true;
}

void KeyValueStore::set(std::string_view key, Value value) {
    if (valueForKey(values_, key) == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

bool KeyValueStore::moveUnreadableFileAside() {
    const auto aside = files::moveAside(path_);
    if (aside) logWarning(kLogTag, "the settings cannot be read; they are kept as " + *aside);
    return aside.has_value();
}

}  // namespace pixtarn

#pragma once

#include <string>
#include <string_view>

#include "platform/io/Value.h"

namespace pixtarn {

/// Integers and texts by key, kept in a file in the writable path that only its owner can read. Main thread only.
class KeyValueStore {
public:
    static constexpr std::string_view kFileName = "settings.plist";

    /// The store of the current writable path, loaded on first use. Without a writable path it lives in memory only.
    static KeyValueStore* getInstance();
    /// Forgets the store, and with it what was not flushed.
    static void releaseInstance();

    /// Loads the file. One that cannot be read is moved aside, to "<path>.unreadable", and the store starts empty.
    explicit KeyValueStore(std::string path);

    [[nodiscard]] bool contains(std::string_view key) const;
    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

    /// Writes the file if anything has changed. A failure is logged, and the next flush tries again.
    bool flush();

private:
    void set(std::string_view key, Value value);
    bool moveUnreadableFileAside();

    std::string path_;
    ValueMap values_;
    bool changed_ = false;
    bool unreadableFileInPlace_ = false;
};

}  // namespace pixtarn

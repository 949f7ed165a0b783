/*
 * Builds a zip archive in memory in one pass: each entry grows the stored files and the central
 * directory side by side, and the end record closes the two. Names and lengths are written as
 * given, unchecked.
 */
#include "support/ZipBuilder.h"

#include <zlib.h>

namespace pixtarn {
namespace {

constexpr size_t kVersion = 20;

// Lowest byte first; what doesn't fit in `bytes` is dropped. For example, 300 in 2 bytes becomes
// 2C 01.
std::string littleEndian(size_t number, int bytes) {
    std::string result;
    for (; bytes > 0; --bytes, number >>= 8) result += static_cast<char>(number & 0xFF);
    return result;
}

/// What the local header and the central directory both say: version, no flags, method or time, checksum and lengths.
std::string describe(const ZipEntry& entry) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(entry.content.data()), entry.content.size());
    const std::string size = littleEndian(entry.content.size(), 4);
    return littleEndian(kVersion, 2) + littleEndian(0, 8) + littleEndian(checksum, 4) + size + size +
           littleEndian(entry.name.size(), 2) + littleEndian(0, 2);
}

}  // namespace

std::string buildZip(const std::vector<ZipEntry>& entries) {
    std::string files;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        // This must come before `files` grows, as `files.size()` is still the offset of this
        // entry's local header.
        directory += "PK\1\2" + littleEndian(kVersion, 2) + describe(entry) + littleEndian(0, 10) +
                     littleEndian(files.size(), 4) + entry.name;
        files += "PK\3\4" + describe(entry) + entry.name + entry.content;
    }
    const std::string count = littleEndian(entries.size(), 2);
    return files + directory + "PK\5\6" + littleEndian(0, 4) + count + count + littleEndian(directory.size(), 4) +
           littleEndian(files.size(), 4) + littleEndian(0, 2);
}

}  // namespace pixtarn

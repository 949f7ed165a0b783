#pragma once

#include <string>
#include <vector>

namespace pixtarn {

struct ZipEntry {
    /// Any bytes, hostile ones too. A folder's name ends in "/".
    std::string name;
    std::string content;
};

/// The bytes of a zip archive. Contents are stored uncompressed, so a test can find and damage them.
[[nodiscard]] std::string buildZip(const std::vector<ZipEntry>& entries);

}  // namespace pixtarn

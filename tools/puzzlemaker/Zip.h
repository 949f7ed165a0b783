#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pixtarn::maker {

/// Contents by file name.
using Files = std::map<std::string, std::string>;

/// Replaces the file, creating its folders. Throws when that fails.
void writeFile(const std::filesystem::path& path, const std::string& bytes);

/// Writes a zip archive of the files, enciphered with the game's key. They lie in `folder` unless that is empty.
/// The archive holds no time stamp of the build, so the same files give the same bytes.
void writeEncipheredZip(const std::filesystem::path& path, const std::string& folder, const Files& files);

}  // namespace pixtarn::maker

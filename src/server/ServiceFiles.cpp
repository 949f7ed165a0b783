/*
 * Hands out files from one folder by name and picks a puzzle for each day from a text file in that
 * folder. A download first resolves the name to a real path, refuses whatever lies outside the
 * folder or is the pool itself, and then reads the whole file. The pool is loaded under a mutex
 * and served from memory once it has lines.
 */
#include "server/ServiceFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

namespace pixtarn::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPoolName = "dailies.txt";

/// Where the name really leads, after links and "..", provided that this is a plain file inside the folder.
std::optional<fs::path> resolveInside(const fs::path& folder, const std::string& name) {
    // An absolute name would replace the root in `root / name`.
    if (name.find('\0') != std::string::npos || fs::path(name).is_absolute()) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    fs::path file = fs::canonical(root / name, error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    // Compares whole path components, so /srv/files-old does not pass for a part of /srv/files.
    if (std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first != root.end()) return std::nullopt;
    return file;
}

std::optional<std::string> readWhole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace

ServiceFiles::ServiceFiles(std::string folder) : folder_(std::move(folder)) {}

std::optional<std::string> ServiceFiles::download(const std::string& name) const {
    const auto file = resolveInside(folder_, name);
    std::error_code noPool;
    // Compares the files themselves, so a link to the pool is refused too.
    if (!file || fs::equivalent(*file, fs::path(folder_) / kPoolName, noPool)) return std::nullopt;
    return readWhole(*file);
}

std::optional<std::string> ServiceFiles::dailyPuzzle(int day) {
    const std::lock_guard lock(poolMutex_);
    if (pool_.empty()) {
        std::ifstream file(fs::path(folder_) / kPoolName);
        for (std::string line; std::getline(file, line);) {
            if (!line.empty()) pool_.push_back(line);
        }
    }
    if (pool_.empty()) return std::nullopt;
    // The pool repeats: with 3 lines, day 7 gives 7 % 3 = 1, the second line.
    return pool_[day % pool_.size()];
}

}  // namespace pixtarn::server

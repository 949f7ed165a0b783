#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The writable area, the packaged assets and whole-file access. Usable from any thread.
/// Reading takes an absolute path, or a relative one that names a packaged asset.
namespace pixtarn::files {

/// Both are made absolute and end in "/". An empty path unsets them.
void setWritablePath(std::string_view folder);
void setAssetPath(std::string_view folder);

[[nodiscard]] std::string writablePath();
/// The full path of a packaged asset, whether it exists or not. An absolute path is returned as it is.
[[nodiscard]] std::string assetPath(std::string_view relative);

/// True for a regular file.
[[nodiscard]] bool fileExists(std::string_view path);
/// Nothing when the file is missing or cannot be read to its end.
[[nodiscard]] std::optional<std::string> readFile(std::string_view path);

enum class Access { Everyone, OwnerOnly };

/// Replaces the file atomically and durably; see AtomicFile.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view bytes, Access access = Access::Everyone);
bool removeFile(const std::string& path);
[[nodiscard]] bool renameFile(const std::string& from, const std::string& to);
/// Renames a file that cannot be read to path + ".unreadable", or ".unreadable2" and so on when that is taken, so
/// that a fresh one can take its place. Gives the new path; nothing when the file stays where it is.
[[nodiscard]] std::optional<std::string> moveAside(const std::string& path);

/// True when the folder can be opened for listing.
[[nodiscard]] bool folderExists(const std::string& path);
/// Creates the folder and those above it that are missing. The access applies to the last one, if it is new.
[[nodiscard]] bool createFolders(const std::string& path, Access access = Access::Everyone);
/// Removes the folder with everything in it.
bool removeFolder(const std::string& path);

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

/// One level, in the file system's order, without "." and "..". Empty when the folder cannot be opened.
[[nodiscard]] std::vector<FolderEntry> listFolder(const std::string& path);

/// A file that is written piece by piece under a temporary name and takes its place only when it is complete.
/// A kill or a full disk leaves the old content whole; without commit() nothing is left behind.
class AtomicFile {
public:
    explicit AtomicFile(std::string path, Access access = Access::Everyone);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    /// A failure is remembered and reported by commit().
    void append(std::string_view bytes);
    /// Syncs and renames. False when any step since the creation failed.
    [[nodiscard]] bool commit();

private:
    std::string path_;
    std::string temporaryPath_;
    int descriptor_ = -1;
    bool failed_ = false;
};

enum class Depth { OneLevel, AllLevels };

/// Removes the temporary files that a kill has left of AtomicFiles. Nobody may be writing one in the folder meanwhile.
void removeUnfinishedFiles(const std::string& folder, Depth depth);

}  // namespace pixtarn::files

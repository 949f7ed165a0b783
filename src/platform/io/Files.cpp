/*
 * Keeps the two root folders and does the file work of the program on top of POSIX calls and
 * std::filesystem. Relative paths are resolved against the asset root for reading, while the
 * writing functions take their path as it is. A write goes through AtomicFile: the bytes collect
 * in a temporary file beside the target, and commit() syncs it and renames it over the target.
 * Failures come back as false, an empty optional or a shorter list, for the calls use error codes
 * and not exceptions.
 */
#include "platform/io/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/io/Immortal.h"

namespace pixtarn::files {
namespace {

namespace fs = std::filesystem;

// temporaryPathBeside() and removeUnfinishedFiles() must agree on this prefix, because the
// clean-up knows the files by nothing else.
constexpr const char* kUnfinishedPrefix = ".unfinished-";

struct Roots {
    std::mutex mutex;
    std::string writable;
    std::string assets;
};

// The member pointer chooses which root is set. The path is worked out before the lock is taken,
// so the mutex is held only for the move.
void setRoot(std::string Roots::*root, std::string_view folder) {
    std::error_code error;
    std::string path = folder.empty() ? std::string() : fs::absolute(folder, error).string();
    if (!path.empty() && !path.ends_with('/')) path += '/';

    auto& roots = immortal<Roots>();
    std::lock_guard lock(roots.mutex);
    roots.*root = std::move(path);
}

// Returns a copy, since another thread may replace the root as soon as the lock is gone.
std::string rootPath(std::string Roots::*root) {
    auto& roots = immortal<Roots>();
    std::lock_guard lock(roots.mutex);
    return roots.*root;
}

/// With its closing "/".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

/// Unique, since two threads may replace the same file at once.
std::string temporaryPathBeside(const std::string& path) {
    // The process id keeps two processes apart and the counter two files within one. The file lies
    // in the target's own folder because rename() cannot cross file systems.
    static std::atomic<unsigned> counter;
    return folderOf(path) + kUnfinishedPrefix + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

/// Makes a rename survive a power cut. Some file systems cannot, and the content is whole either way.
void syncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

void setWritablePath(std::string_view folder) {
    setRoot(&Roots::writable, folder);
}

void setAssetPath(std::string_view folder) {
    setRoot(&Roots::assets, folder);
}

std::string writablePath() {
    return rootPath(&Roots::writable);
}

std::string assetPath(std::string_view relative) {
    // Joins without adding a separator, which works because setRoot() leaves a closing "/" on
    // every root that is not empty.
    return relative.starts_with('/') ? std::string(relative) : rootPath(&Roots::assets).append(relative);
}

bool fileExists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(assetPath(path), error);
}

std::optional<std::string> readFile(std::string_view path) {
    const std::string fullPath = assetPath(path);
    std::error_code error;
    const auto size = fs::file_size(fullPath, error);  // Fails for anything but a regular file.
    if (error) return std::nullopt;
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(fullPath.c_str(), "rbe"), std::fclose);
    if (!file) return std::nullopt;

    // The size is only a hint: the file may have been replaced in between.
    std::string bytes;
    bytes.reserve(size);
    char buffer[16384];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) bytes.append(buffer, count);
    // fread() gives 0 at the end of the file and on an error alike; only this test keeps a partial
    // read from passing as the whole file.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes, Access access) {
    AtomicFile file(path, access);
    file.append(bytes);
    return file.commit();
}

bool removeFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool renameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::string> moveAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    for (int number = 2; fileExists(aside); ++number) aside = path + ".unreadable" + std::to_string(number);
    if (!renameFile(path, aside)) return std::nullopt;
    return aside;
}

bool folderExists(const std::string& path) {
    std::error_code error;
    const fs::directory_iterator listing(path, error);
    return !error;
}

bool createFolders(const std::string& path, Access access) {
    // Closing slashes are cut off, so that the last name is known for the access mode. For "/a/b/"
    // this is 4, and the loop makes "/a" at 2 and "/a/b" at 4. An empty path gives 0 and skips the
    // loop.
    const size_t lastNameEnd = path.find_last_not_of('/') + 1;
    for (size_t end = 1; end <= lastNameEnd; ++end) {
        if (end < lastNameEnd && path[end] != '/') continue;
        const mode_t mode = end == lastNameEnd && access == Access::OwnerOnly ? 0700 : 0777;
        // A name that exists already is no failure here, even if it is a file; the check after the
        // loop turns that down for the last one.
        if (mkdir(path.substr(0, end).c_str(), mode) != 0 && errno != EEXIST) return false;
    }
    std::error_code error;
    return fs::is_directory(path, error);
}

bool removeFolder(const std::string& path) {
    std::error_code error;
    // On an error remove_all() returns the largest count there is, which passes the test for > 0,
    // so the error is tested as well.
    return fs::is_directory(path, error) && fs::remove_all(path, error) > 0 && !error;
}

std::vector<FolderEntry> listFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    // An error while moving on ends the loop, and the entries found so far are still returned.
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        // Kept apart from the loop's error, so that one entry whose type cannot be read is listed
        // as no folder and does not end the listing.
        std::error_code ignored;
        entries.push_back({entry->path().filename().string(), entry->is_directory(ignored)});
    }
    return entries;
}

AtomicFile::AtomicFile(std::string path, Access access)
    : path_(std::move(path)), temporaryPath_(temporaryPathBeside(path_)) {
    removeFile(temporaryPath_);  // A killed process with the same id may have left one.
    // O_EXCL makes the open fail if the name exists, so the file is sure to be a new one with the
    // access asked for here, less the umask.
    descriptor_ = open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                       access == Access::OwnerOnly ? 0600 : 0666);
    failed_ = descriptor_ < 0;
}

AtomicFile::~AtomicFile() {
    // The descriptor is still open only if commit() was not called or gave up before closing; the
    // temporary file is then thrown away.
    if (descriptor_ < 0) return;
    close(descriptor_);
    removeFile(temporaryPath_);
}

void AtomicFile::append(std::string_view bytes) {
    while (!failed_ && !bytes.empty()) {
        // write() may take only part of the bytes, so the rest goes round again. An interruption
        // by a signal is retried, and any other error stops this and later appends.
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            failed_ = true;
        }
    }
}

bool AtomicFile::commit() {
    // The content must reach the disk before the rename, or a power cut could leave the final name
    // on an incomplete file. On failure the destructor cleans up.
    if (failed_ || fsync(descriptor_) != 0) return false;
    // The descriptor is given up even if close() fails, so the destructor neither closes it twice
    // nor removes anything. That is why a failure here removes the temporary file itself.
    if (close(std::exchange(descriptor_, -1)) != 0 || !renameFile(temporaryPath_, path_)) {
        removeFile(temporaryPath_);
        return false;
    }
    syncFolder(folderOf(path_));
    return true;
}

void removeUnfinishedFiles(const std::string& folder, Depth depth) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Must be set for each entry, because moving on resets it.
        if (depth == Depth::OneLevel) entry.disable_recursion_pending();
        if (entry->path().filename().string().starts_with(kUnfinishedPrefix)) removeFile(entry->path().string());
    }
}

}  // namespace pixtarn::files

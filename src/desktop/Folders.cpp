/*
 * Locates the assets relative to the running program, and claims the data folder for one process
 * through a lock on the folder itself.
 */
#include "desktop/Folders.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/io/Files.h"

namespace pixtarn {

std::optional<std::string> findResourceFolder() {
    std::error_code ignored;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    // The program's own folder wins. For /usr/bin/pixtarn, the second candidate is
    // /usr/share/pixtarn.
    for (const auto& folder : {programFolder, programFolder.parent_path() / "share/pixtarn"}) {
        const auto holds = [&](const char* kind) { return files::folderExists(folder / "assets" / kind); };
        if (holds("image") && holds("localizable") && holds("puzzle")) return folder;
    }
    return std::nullopt;
}

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const std::string& folder, std::string& error) {
    const bool writable = files::createFolders(folder, files::Access::OwnerOnly) && access(folder.c_str(), W_OK) == 0;
    // Close-on-exec keeps a program started by the game from inheriting the descriptor, and with
    // it the lock.
    const int descriptor = writable ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (descriptor < 0) {
        error = "cannot write to the data folder " + folder;
        return nullptr;
    }
    // The object owns the descriptor before locking is tried, so the early return below closes it
    // too.
    auto lock = std::make_unique<DataFolderLock>(descriptor);
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        error = "another copy of the game is using the data folder " + folder;
        return nullptr;
    }
    return lock;
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor also gives up the lock.
    close(descriptor_);
}

}  // namespace pixtarn

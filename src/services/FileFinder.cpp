/*
 * Searches one folder on a worker thread and hands the result over through a list and a flag that
 * share one mutex. A caller starts a search, polls the flag, and then takes a copy of the list.
 */
#include "services/FileFinder.h"

#include "services/KbFileUtil.h"
#include "services/SingletonSlot.h"

namespace pixtarn {

FileFinder* FileFinder::getInstance() {
    return SingletonSlot<FileFinder>::get();
}

void FileFinder::releaseInstance() {
    SingletonSlot<FileFinder>::release();
}

void FileFinder::requestFindSavedKubrel() {
    // The wait comes before the lock: the worker needs the same mutex to publish its result, so
    // joining it while holding the mutex would deadlock.
    if (worker_.joinable()) worker_.join();

    std::lock_guard lock(mutex_);
    stopped_ = false;
    found_.clear();
    worker_ = std::jthread([this, folder = KbFileUtil::getKbSavedDirectory()] {
        std::vector<std::string> folders;
        std::vector<std::string> files;
        KbFileUtil::FindAllFile(folder, folders, files, "kb");

        // The folder is read without the lock, so polling does not wait for the disk. List and
        // flag then change together.
        std::lock_guard workerLock(mutex_);
        found_ = std::move(files);
        stopped_ = true;
    });
}

bool FileFinder::isFindSavedKubrelStopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

std::vector<std::string> FileFinder::foundFiles() const {
    std::lock_guard lock(mutex_);
    return found_;
}

// Does not stop a running search, which still publishes its files afterwards.
void FileFinder::resetAll() {
    std::lock_guard lock(mutex_);
    found_.clear();
}

}  // namespace pixtarn

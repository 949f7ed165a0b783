#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pixtarn {

/// Lists the ".kb" files of the "KbSaved" folder on a worker thread.
class FileFinder {
public:
    static FileFinder* getInstance();
    /// Waits for a running search.
    static void releaseInstance();

    void requestFindSavedKubrel();
    [[nodiscard]] bool isFindSavedKubrelStopped() const;
    /// Complete once the search has stopped.
    [[nodiscard]] std::vector<std::string> foundFiles() const;
    void resetAll();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> found_;
    bool stopped_ = true;
    std::jthread worker_;
};

}  // namespace pixtarn

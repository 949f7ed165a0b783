#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/MainThread.h"
#include "support/TemporaryFolder.h"

namespace pixtarn {

/// For tests below the scenes: an empty writable area, an empty asset folder and a record of the log.
class Sandbox {
public:
    Sandbox() {
        std::filesystem::create_directory(path("data"));
        files::setWritablePath(path("data"));
        files::setAssetPath(path("assets"));
        earlierSink_ = setLogSink([this](LogPriority priority, std::string_view, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(priority, text);
        });
    }

    ~Sandbox() {
        setLogSink(earlierSink_);
        MainThread::discard();
        files::setWritablePath("");
        files::setAssetPath("");
    }

    [[nodiscard]] std::string path(std::string_view relative) const { return folder_.path() + std::string(relative); }

    /// Writes a file, such as "assets/sound/btn.mp3", with its folders, and returns its full path.
    std::string put(std::string_view relative, std::string_view content) const {
        std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
        if (!files::writeFile(path(relative), content)) throw std::runtime_error("cannot write " + path(relative));
        return path(relative);
    }

    /// The files at any depth below a folder, relative to it.
    [[nodiscard]] std::vector<std::string> filesIn(std::string_view relative) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path(relative))) {
            if (!entry.is_directory()) names.push_back(std::filesystem::relative(entry, path(relative)).string());
        }
        return names;
    }

    [[nodiscard]] std::vector<std::string> logged(LogPriority priority) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> texts;
        for (const auto& [linePriority, text] : lines_) {
            if (linePriority == priority) texts.push_back(text);
        }
        return texts;
    }

private:
    TemporaryFolder folder_;
    LogSink earlierSink_;
    mutable std::mutex mutex_;
    std::vector<std::pair<LogPriority, std::string>> lines_;
};

/// While it lives, files open normally but cannot grow beyond a few bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytesLeft = 4) : earlierHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &earlierLimit_);
        const rlimit limit{bytesLeft, earlierLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &earlierLimit_);
        std::signal(SIGXFSZ, earlierHandler_);
    }

private:
    void (*earlierHandler_)(int);
    rlimit earlierLimit_{};
};

/// Plays the frame loop until the condition holds; false when it does not in a generous time.
[[nodiscard]] inline bool drainUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (!MainThread::drain()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace pixtarn

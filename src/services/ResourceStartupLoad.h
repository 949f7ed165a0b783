#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pixtarn {

/// Unpacks the packaged puzzle archives on worker threads, at every launch until that has succeeded.
///
/// Three main jobs each decipher one archive, and the last of them to finish unzips all three. Then the main thread
/// sets setting::kResourceExtracted and posts notification::kPuzzleUnzipFinished. When a job cannot decipher its
/// archive, nothing is unzipped; that, or an archive that does not unzip, makes the main thread post
/// notification::kPuzzleUnzipFailed instead. The extra archive goes its own way.
class ResourceStartupLoad {
public:
    static ResourceStartupLoad* getInstance();
    /// Waits for running workers. What they have not reported yet is done again at the next launch.
    static void releaseInstance();

    ~ResourceStartupLoad() { waitForWorkers(); }

    /// Restores, on the calling thread, each of these library files that is missing or holds no list of puzzles,
    /// from the archive that ships it. Archives that this launch unpacks anyway are left to startLoad(). Call it
    /// before startLoad() and before any screen reads the files.
    static void restoreDamagedFiles(const std::vector<std::string>& paths);
    /// Whether a file reads as a dictionary with a non-empty "data" array, as collection and stage files do.
    [[nodiscard]] static bool holdsPuzzles(const std::string& path);

    /// Starts the workers that are needed and returns at once. Later calls do nothing.
    void startLoad();
    /// Blocks until the workers have ended; their results are then queued for the main thread.
    void waitForWorkers();
    /// Whether the main thread has heard that the main archives failed in this launch.
    [[nodiscard]] bool hasFailed() const { return failed_; }

    /// Deciphers a packaged archive into the temporary folder and sets `zipPath` to the result.
    [[nodiscard]] static bool decryptFunction(const std::string& assetPath, std::string& zipPath);
    /// Unzips and removes the three deciphered main archives; true when all three succeeded.
    [[nodiscard]] bool realUnzipFunction();
    /// The first caller to find all three main jobs finished unzips them if all are done, and reports to the main
    /// thread.
    void checkAllOk();

    /// Each marks one main job as done and runs checkAllOk().
    void blackNotify() { markDone(black_); }
    void colorNotify() { markDone(color_); }
    void guankaNotify() { markDone(guanka_); }

    /// Steps that other platforms need at start-up; there is nothing to do here.
    void setBoardTexture() {}
    void imageLoaded() {}
    void iOsUnzipResource() {}

private:
    struct Job {
        std::string asset;
        std::string destination;
        std::string zipPath;
        bool done = false;
        bool failed = false;
    };

    void threadBlack() { runMainJob(black_); }
    void threadColor() { runMainJob(color_); }
    void threadGuanka() { runMainJob(guanka_); }
    void threadBlackExtra();

    [[nodiscard]] static Job fullOrPatchJob(const std::string& name, const std::string& folder);
    [[nodiscard]] static bool decipher(Job& job);
    [[nodiscard]] static bool unzip(const Job& job);
    void runMainJob(Job& job);
    void markDone(Job& job) { markFinished(job.done); }
    void markFailed(Job& job) { markFinished(job.failed); }
    void markFinished(bool& outcome);
    void reportFailure();
    void postToMainThread(std::function<void()> report) const;

    Job black_;
    Job color_;
    Job guanka_;
    bool started_ = false;

    /// Guards the done and failed flags and the claim.
    std::mutex mutex_;
    bool completionClaimed_ = false;
    /// Main thread only.
    bool failed_ = false;

    /// Lets a queued report see that this launch is over.
    const std::shared_ptr<void> lifetime_ = std::make_shared<bool>();
    std::vector<std::thread> workers_;
};

}  // namespace pixtarn

/*
 * Takes each packaged archive through two steps, deciphering it into the temporary folder and
 * unzipping it from there, on workers at start-up or on the calling thread for repairs.
 * startLoad() settles the three main jobs before any worker exists; each worker then fills in its
 * own job and sets that job's flag under mutex_. The worker that finds all three finished claims
 * completion and unzips for all of them. Results reach the settings and the screens only as
 * reports posted to the main thread, and these do nothing once this object is gone.
 */
#include "services/ResourceStartupLoad.h"

#include <algorithm>

#include "platform/io/Log.h"
#include "platform/io/MainThread.h"
#include "platform/io/NotificationCenter.h"
#include "platform/io/PropertyList.h"
#include "services/ErrorLog.h"
#include "services/KbFileUtil.h"
#include "services/Notifications.h"
#include "services/SettingFactory.h"
#include "services/SingletonSlot.h"
#include "services/Utility.h"
#include "services/VtZipArchive.h"

namespace pixtarn {
namespace {

// The prefix keeps the result apart from the plain copy that decryptFunction() makes in the same
// folder: "puzzle/black.dat" is copied to "black.dat" and deciphered into "decryptblack.dat".
std::string decipheredPath(const std::string& assetPath) {
    return KbFileUtil::getTempDirectory() + "decrypt" + Utility::lastPathComponent(assetPath);
}

}  // namespace

ResourceStartupLoad* ResourceStartupLoad::getInstance() {
    return SingletonSlot<ResourceStartupLoad>::get();
}

void ResourceStartupLoad::releaseInstance() {
    SingletonSlot<ResourceStartupLoad>::release();
}

void ResourceStartupLoad::restoreDamagedFiles(const std::vector<std::string>& paths) {
    struct Source {
        std::string folder;
        Job archive;
        /// Otherwise startLoad() unpacks it in this launch anyway.
        bool unpackedBefore;
    };
    const bool mainUnpacked = isSettingOn(setting::kResourceExtracted);
    const bool allUnpacked = mainUnpacked && isSettingOn(setting::kResourceExtractedExtra);
    const std::string black = KbFileUtil::getPuzzleBlackDirectory();
    const std::string color = KbFileUtil::getPuzzleColorDirectory();
    const std::string stages = KbFileUtil::getPuzzleGuankaDirectory();
    // The patch archives hold every file of their folder. Which stage archive holds which stage file is not known
    // here, so a damaged stage file has both unpacked again, once neither is still to come: what is whole is written
    // over with the same.
    Source sources[] = {
        {black, {"puzzle/blackpatch.dat", black}, mainUnpacked},
        {color, {"puzzle/colorpatch.dat", color}, mainUnpacked},
        {stages, {"puzzle/guanka.dat", KbFileUtil::getPuzzleDirectory()}, allUnpacked},
        {stages, {"puzzle/black2.dat", KbFileUtil::getPuzzleDirectory()}, allUnpacked},
    };

    std::vector<Source*> needed;
    for (const std::string& path : paths) {
        const auto restoring = [&](const Source& source) {
            return source.unpackedBefore && path.starts_with(source.folder);
        };
        // A path outside these folders, or one whose archive is still to come, matches no source
        // and is passed over before its file is read.
        if (std::ranges::none_of(sources, restoring) || holdsPuzzles(path)) continue;
        logWarning("pixtarn", "restoring " + path + ", which is missing or damaged");
        for (Source& source : sources) {
            // A damaged stage file matches two sources and queues both; the count keeps a second
            // one from queuing them again.
            if (restoring(source) && std::ranges::count(needed, &source) == 0) needed.push_back(&source);
        }
    }
    for (Source* source : needed) {
        // A failure is already logged by the step that failed, and the settings stay as they are,
        // so the next call finds the file damaged again.
        if (decipher(source->archive)) (void)unzip(source->archive);
    }
}

bool ResourceStartupLoad::holdsPuzzles(const std::string& path) {
    const auto file = plist::readDictionary(path);
    return file && !valueForKey(*file, "data").asArray().empty();
}

void ResourceStartupLoad::startLoad() {
    if (started_) return;
    // Never cleared, so a load that failed is not tried again by this object.
    started_ = true;

    // Chosen before any worker runs, since the extra archive may create the folders that decide it.
    black_ = fullOrPatchJob("black", KbFileUtil::getPuzzleBlackDirectory());
    color_ = fullOrPatchJob("color", KbFileUtil::getPuzzleColorDirectory());
    guanka_ = {"puzzle/guanka.dat", KbFileUtil::getPuzzleDirectory()};

    // Capturing this is sound because the destructor joins the workers before any member goes.
    if (!isSettingOn(setting::kResourceExtractedExtra)) workers_.emplace_back([this] { threadBlackExtra(); });
    // These three start together or not at all: checkAllOk() waits for a flag from each, so with
    // one left out neither success nor failure would be reported.
    if (!isSettingOn(setting::kResourceExtracted)) {
        workers_.emplace_back([this] { threadBlack(); });
        workers_.emplace_back([this] { threadColor(); });
        workers_.emplace_back([this] { threadGuanka(); });
    }
}

void ResourceStartupLoad::waitForWorkers() {
    for (std::thread& worker : workers_) worker.join();
    // Lets a later call, such as the destructor's, find nothing left to join.
    workers_.clear();
}

bool ResourceStartupLoad::decryptFunction(const std::string& assetPath, std::string& zipPath) {
    const std::string copy = KbFileUtil::getTempDirectory() + Utility::lastPathComponent(assetPath);
    const std::string deciphered = decipheredPath(assetPath);

    const auto bytes = KbFileUtil::copyFile(assetPath, copy) ? KbFileUtil::readFile(copy) : std::nullopt;
    KbFileUtil::deleteFile(copy);
    if (!bytes || !KbFileUtil::writeToFile(Utility::decryptData(*bytes), deciphered)) return false;
    // Set only on full success, so after a failure the job's path stays empty and unzip() refuses
    // it.
    zipPath = deciphered;
    return true;
}

bool ResourceStartupLoad::realUnzipFunction() {
    bool complete = true;
    for (const Job* job : {&black_, &color_, &guanka_}) {
        // Goes on after a failure, since unzip() also removes the deciphered file of each job.
        if (!unzip(*job)) complete = false;
    }
    return complete;
}

void ResourceStartupLoad::checkAllOk() {
    bool deciphered = false;
    {
        std::lock_guard lock(mutex_);
        const auto finished = [](const Job& job) { return job.done || job.failed; };
        // Two workers may both set their flags before either checks. Both then see three finished
        // jobs, and the claim lets just the first one go on.
        if (!finished(black_) || !finished(color_) || !finished(guanka_) || completionClaimed_) return;
        completionClaimed_ = true;
        deciphered = black_.done && color_.done && guanka_.done;
    }
    if (!deciphered || !realUnzipFunction()) return reportFailure();
    postToMainThread([] {
        // Saved before the notification, so an observer that reads the setting finds 1. Until all
        // three archives are unpacked it stays 0, and the next launch starts over.
        SettingFactory::instance()->setValueForKey(setting::kResourceExtracted, 1);
        NotificationCenter::postNotification(notification::kPuzzleUnzipFinished);
    });
}

void ResourceStartupLoad::reportFailure() {
    // Without it the main page would wait for good.
    postToMainThread([this] {
        // Set before the notification, and kept, so that a screen which comes too late to hear it
        // can still ask hasFailed().
        failed_ = true;
        NotificationCenter::postNotification(notification::kPuzzleUnzipFailed);
    });
}

void ResourceStartupLoad::threadBlackExtra() {
    // A local job outside the flags and the claim: its failure does not hold up the main three,
    // and its setting stays 0 for another try at the next launch.
    Job job{"puzzle/black2.dat", KbFileUtil::getPuzzleDirectory()};
    if (!decipher(job) || !unzip(job)) return;
    postToMainThread([] { SettingFactory::instance()->setValueForKey(setting::kResourceExtractedExtra, 1); });
}

// Whether the folder exists decides alone. For "black" without its folder the job is
// "puzzle/black.dat", unpacked into the puzzle directory; with it, "puzzle/blackpatch.dat",
// unpacked into the folder itself.
ResourceStartupLoad::Job ResourceStartupLoad::fullOrPatchJob(const std::string& name, const std::string& folder) {
    const std::string fullArchive = "puzzle/" + name + ".dat";
    if (!KbFileUtil::isDirectoryExist(folder)) return {fullArchive, KbFileUtil::getPuzzleDirectory()};
    // What an interrupted launch deciphered of the full archive would otherwise stay for good.
    KbFileUtil::deleteFile(decipheredPath(fullArchive));
    return {"puzzle/" + name + "patch.dat", folder};
}

bool ResourceStartupLoad::decipher(Job& job) {
    const bool deciphered = decryptFunction(job.asset, job.zipPath);
    if (!deciphered) errorLog("cannot decipher {} into {}", job.asset, KbFileUtil::getTempDirectory());
    return deciphered;
}

bool ResourceStartupLoad::unzip(const Job& job) {
    if (job.zipPath.empty() || job.destination.empty()) return false;
    const bool extracted = VtZipArchive::extract(job.zipPath, job.destination);
    // Removed after a failed extraction too; the next attempt deciphers the archive afresh.
    KbFileUtil::deleteFile(job.zipPath);
    if (!extracted) errorLog("cannot unpack {} into {}", job.asset, job.destination);
    return extracted;
}

void ResourceStartupLoad::runMainJob(Job& job) {
    if (decipher(job)) {
        markDone(job);
    } else {
        markFailed(job);
    }
}

void ResourceStartupLoad::markFinished(bool& outcome) {
    {
        // The lock must end before checkAllOk(), which takes the same non-recursive mutex and
        // would otherwise deadlock.
        std::lock_guard lock(mutex_);
        outcome = true;
    }
    checkAllOk();
}

void ResourceStartupLoad::postToMainThread(std::function<void()> report) const {
    // The weak pointer does not keep the launch alive. A report still queued when this object is
    // destroyed finds it expired and never touches the captured this. This relies on the object
    // being released on the main thread, where the check and the report run.
    MainThread::post([lifetime = std::weak_ptr(lifetime_), report = std::move(report)] {
        if (!lifetime.expired()) report();
    });
}

}  // namespace pixtarn

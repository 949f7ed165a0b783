#include "services/ResourceStartupLoad.h"

#include "platform/io/MainThread.h"
#include "platform/io/NotificationCenter.h"
#include "services/ErrorLog.h"
#include "services/KbFileUtil.h"
#include "services/Notifications.h"
#include "services/SettingFactory.h"
#include "services/SingletonSlot.h"
#include "services/Utility.h"
#include "services/VtZipArchive.h"

namespace pixtarn {
namespace {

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

void ResourceStartupLoad::startLoad() {
    if (started_) return;
    started_ = true;

    // Chosen before any worker runs, since the extra archive may create the folders that decide it.
    black_ = fullOrPatchJob("black", KbFileUtil::getPuzzleBlackDirectory());
    color_ = fullOrPatchJob("color", KbFileUtil::getPuzzleColorDirectory());
    guanka_ = {"puzzle/guanka.dat", KbFileUtil::getPuzzleDirectory()};

    if (!isSettingOn(setting::kResourceExtractedExtra)) workers_.emplace_back([this] { threadBlackExtra(); });
    if (!isSettingOn(setting::kResourceExtracted)) {
        workers_.emplace_back([this] { threadBlack(); });
        workers_.emplace_back([this] { threadColor(); });
        workers_.emplace_back([this] { threadGuanka(); });
    }
}

void ResourceStartupLoad::waitForWorkers() {
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
}

bool ResourceStartupLoad::decryptFunction(const std::string& assetPath, std::string& zipPath) {
    const std::string copy = KbFileUtil::getTempDirectory() + Utility::lastPathComponent(assetPath);
    const std::string deciphered = decipheredPath(assetPath);

    const auto bytes = KbFileUtil::copyFile(assetPath, copy) ? KbFileUtil::readFile(copy) : std::nullopt;
    KbFileUtil::deleteFile(copy);
    if (!bytes || !KbFileUtil::writeToFile(Utility::decryptData(*bytes), deciphered)) return false;
    zipPath = deciphered;
    return true;
}

bool ResourceStartupLoad::realUnzipFunction() {
    bool complete = true;
    for (const Job* job : {&black_, &color_, &guanka_}) {
        if (!unzip(*job)) complete = false;
    }
    return complete;
}

void ResourceStartupLoad::checkAllOk() {
    {
        std::lock_guard lock(mutex_);
        if (!black_.done || !color_.done || !guanka_.done || completionClaimed_) return;
        completionClaimed_ = true;
    }
    if (!realUnzipFunction()) return;
    postToMainThread([] {
        SettingFactory::instance()->setValueForKey(setting::kResourceExtracted, 1);
        NotificationCenter::postNotification(notification::kPuzzleUnzipFinished);
    });
}

void ResourceStartupLoad::threadBlackExtra() {
    Job job{"puzzle/black2.dat", KbFileUtil::getPuzzleDirectory()};
    if (!decipher(job) || !unzip(job)) return;
    postToMainThread([] { SettingFactory::instance()->setValueForKey(setting::kResourceExtractedExtra, 1); });
}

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
    KbFileUtil::deleteFile(job.zipPath);
    if (!extracted) errorLog("cannot unpack {} into {}", job.asset, job.destination);
    return extracted;
}

void ResourceStartupLoad::runMainJob(Job& job) {
    if (decipher(job)) markDone(job);
}

void ResourceStartupLoad::markDone(Job& job) {
    {
        std::lock_guard lock(mutex_);
        job.done = true;
    }
    checkAllOk();
}

void ResourceStartupLoad::postToMainThread(std::function<void()> report) const {
    MainThread::post([lifetime = std::weak_ptr(lifetime_), report = std::move(report)] {
        if (!lifetime.expired()) report();
    });
}

}  // namespace pixtarn

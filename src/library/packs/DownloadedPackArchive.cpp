/*
 * Turns the bytes of a download into puzzle files in three steps, each of which runs only if the
 * one before succeeded.
 */
#include "library/packs/DownloadedPackArchive.h"

#include "services/KbFileUtil.h"
#include "services/Utility.h"
#include "services/VtZipArchive.h"

namespace pixtarn {
namespace {

bool decipherFile(const std::string& source, const std::string& destination) {
    // An unreadable source is passed on as empty text, and an empty result counts as failure, so
    // no destination is written.
    const std::string plain = Utility::decryptData(KbFileUtil::readFile(source).value_or(""));
    return !plain.empty() && KbFileUtil::writeToFile(plain, destination);
}

}  // namespace

bool installPackArchive(std::string_view download) {
    const std::string stem = KbFileUtil::getTempDirectory() + Utility::getNowInterval();
    const std::string encipheredPath = stem + ".zip";
    const std::string zipPath = stem + "1.zip";

    const bool installed = KbFileUtil::writeToFile(download, encipheredPath) && decipherFile(encipheredPath, zipPath) &&
                           VtZipArchive::extract(zipPath, KbFileUtil::getPuzzleDirectory());
    // Reached on success and failure alike, so either file may be absent here.
    KbFileUtil::deleteFile(encipheredPath);
    KbFileUtil::deleteFile(zipPath);
    return installed;
}

}  // namespace pixtarn

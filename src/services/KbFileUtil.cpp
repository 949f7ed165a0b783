/*
 * Names the game's folders below one root in the writable area and puts the game's own rules on
 * top of the platform's file functions. Folder paths are built anew from the writable path on each
 * call, so nothing is cached here. Reading treats an empty file like a missing one, and a saved
 * game has its stored paths moved to the present root as it is read.
 */
#include "services/KbFileUtil.h"

#include "platform/io/Files.h"
#include "platform/io/PropertyList.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

// reroot() also looks for this text in stored paths, to find where their old root began.
constexpr std::string_view kRootFolder = "RootDirectory/";
constexpr const char* kPuzzlePathKey = "puzzlepath";
constexpr const char* kImagePathKey = "KSaveImagePath";

/// The stored path from `folder` on, under the current root.
std::optional<std::string> reroot(const std::string& stored, std::string_view folder) {
    // The writable path in front of the old root may itself contain the folder's name.
    const size_t oldRoot = stored.rfind(kRootFolder);
    // In "/puzzle/RootDirectory/puzzle/black/7" the search for "puzzle" starts at
    // "RootDirectory/", so "puzzle/black/7" is kept and the first "puzzle" is passed over. A path
    // without the root's name is searched from its beginning.
    const size_t start = stored.find(folder, oldRoot == std::string::npos ? 0 : oldRoot);
    if (start == std::string::npos) return std::nullopt;
    return KbFileUtil::getRootDirectory() + stored.substr(start);
}

}  // namespace

std::string KbFileUtil::getRootDirectory() {
    // No separator is put in between, so the writable path has to end in "/".
    return files::writablePath().append(kRootFolder);
}

std::string KbFileUtil::getPuzzleDirectory() {
    return getRootDirectory() + "puzzle/";
}

std::string KbFileUtil::getPuzzleBlackDirectory() {
    return getPuzzleDirectory() + "black/";
}

std::string KbFileUtil::getPuzzleColorDirectory() {
    return getPuzzleDirectory() + "color/";
}

std::string KbFileUtil::getPuzzleGuankaDirectory() {
    return getPuzzleDirectory() + "guanka/";
}

std::string KbFileUtil::getGuankaDirectory1() {
    return getPuzzleDirectory() + "guanka1/";
}

std::string KbFileUtil::getPuzzlePassRecordDirectory() {
    return getRootDirectory() + "puzzlepass/";
}

std::string KbFileUtil::getOldDailyPuzzlePassDirectory() {
    return getRootDirectory() + "olddailypass/";
}

std::string KbFileUtil::getTempDirectory() {
    return getRootDirectory() + "temp/";
}

std::string KbFileUtil::getKbSavedDirectory() {
    return getRootDirectory() + "KbSaved/";
}

// The black, color, guanka and guanka1 folders below the puzzle folder are not created here.
void KbFileUtil::createLaunchDirectories() {
    for (const auto getter : {getRootDirectory, getPuzzleDirectory, getTempDirectory, getKbSavedDirectory,
                              getPuzzlePassRecordDirectory, getOldDailyPuzzlePassDirectory}) {
        createDirectory(getter());
    }
}

void KbFileUtil::removeUnfinishedFiles() {
    // The settings lie in the writable folder itself, whose other folders need not be the game's.
    files::removeUnfinishedFiles(files::writablePath(), files::Depth::OneLevel);
    files::removeUnfinishedFiles(getRootDirectory(), files::Depth::AllLevels);
}

bool KbFileUtil::createDirectory(const std::string& path) {
    // A folder that is already there counts as success.
    return isDirectoryExist(path) || files::createFolders(path);
}

bool KbFileUtil::isDirectoryExist(const std::string& path) {
    return files::folderExists(path);
}

bool KbFileUtil::deleteDirectory(const std::string& path) {
    return files::removeFolder(path);
}

bool KbFileUtil::fileExist(const std::string& path) {
    return files::fileExists(path);
}

std::optional<std::string> KbFileUtil::readFile(const std::string& path) {
    auto bytes = files::readFile(path);
    // Callers need only one check, since a file without content is of no more use to them than
    // none.
    if (bytes && bytes->empty()) return std::nullopt;
    return bytes;
}

bool KbFileUtil::writeToFile(std::string_view data, const std::string& path) {
    return files::writeFile(path, data);
}

bool KbFileUtil::writeTextFile(std::string_view text, const std::string& path) {
    return writeToFile(text, path);
}

bool KbFileUtil::copyFile(const std::string& source, const std::string& destination) {
    // Reads through the platform function because readFile() of this class would refuse an empty
    // file, which can be copied like any other. The destination is not touched unless the source
    // could be read.
    const auto bytes = files::readFile(source);
    return bytes && writeToFile(*bytes, destination);
}

void KbFileUtil::deleteFile(const std::string& path) {
    files::removeFile(path);
}

// The folder must end in "/", because names are attached to it directly. Subfolders are listed but
// not entered; their paths get a closing "/", so they can be passed to this method again. Both
// lists keep what they already hold.
void KbFileUtil::FindAllFile(const std::string& folder, std::vector<std::string>& folders,
                             std::vector<std::string>& files, std::string_view extension) {
    for (const auto& [name, isFolder] : files::listFolder(folder)) {
        if (isFolder) {
            folders.push_back(folder + name + "/");
        } else if (extension.empty() || Utility::toLower(Utility::extractExtension(name)) == extension) {
            // The file's extension was lowered before the comparison, so "KB" matches a wanted
            // "kb".
            files.push_back(folder + name);
        }
    }
}

std::optional<ValueMap> KbFileUtil::readContinueDictionaryFile(const std::string& path) {
    auto game = plist::readDictionary(path);
    if (!game) return std::nullopt;
    // The two paths lie in different folders, so each is cut at its own folder name. A stored path
    // that does not contain that name gives nothing.
    const auto puzzlePath = reroot(valueForKey(*game, kPuzzlePathKey).asString(), "puzzle");
    const auto imagePath = reroot(valueForKey(*game, kImagePathKey).asString(), "puzzlepass");
    // Either both paths are moved or neither is, so the pair does not end up under two different
    // roots. The game is returned in both cases.
    if (puzzlePath && imagePath) {
        (*game)[kPuzzlePathKey] = *puzzlePath;
        (*game)[kImagePathKey] = *imagePath;
    }
    return game;
}

}  // namespace pixtarn

/*
 * Works out a pack's title and its place on the device from the listed fields, looking at the disk
 * on every call.
 */
#include "library/packs/MorePuzzleListItem.h"

#include "services/KbFileUtil.h"
#include "services/LocalizableUtil.h"

namespace pixtarn {
namespace {

// The name is joined into a path, so separators and dot names, which could lead out of the puzzle
// folder, are refused. An empty name would mean the puzzle folder itself.
bool isPlainFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::string packDirectory(const std::string& folder) {
    return KbFileUtil::getPuzzleDirectory() + folder + "/";
}

}  // namespace

std::string MorePuzzleListItem::displayTitle() const {
    const std::string text = title + " " + getLocalString("PUZZLE_TYPE_GRAPHIC");
    return note.empty() ? text : text + " (" + note + ")";
}

bool MorePuzzleListItem::isOnDevice() const {
    return isPlainFolderName(folder) && KbFileUtil::isDirectoryExist(packDirectory(folder));
}

std::optional<std::string> MorePuzzleListItem::collectionPath() const {
    std::vector<std::string> folders;
    std::vector<std::string> files;
    // Without the folder, files stays empty and the result is nullopt.
    if (isOnDevice()) KbFileUtil::FindAllFile(packDirectory(folder), folders, files, "txt");
    return files.empty() ? std::nullopt : std::optional(files.front());
}

}  // namespace pixtarn

// Reads the input as a pack list, and installs it, enciphered, as a pack. Nothing may appear outside the puzzle folder.

#include "Fuzzing.h"
#include "library/packs/DownloadedPackArchive.h"
#include "library/packs/PackListFile.h"
#include "platform/io/Files.h"
#include "services/KbFileUtil.h"
#include "services/Utility.h"

namespace pixtarn {

void fuzz(Driver& game, std::string_view input) {
    for (const MorePuzzleListItem& pack : parsePackList(input).value_or(PackList{})) require(!pack.isOnDevice());

    const auto entriesOutside = [&] {
        return files::listFolder(game.dataFolder()).size() + files::listFolder(KbFileUtil::getRootDirectory()).size() +
               files::listFolder(KbFileUtil::getTempDirectory()).size();
    };
    const std::size_t before = entriesOutside();
    (void)installPackArchive(Utility::encrptData(input));
    require(entriesOutside() == before);

    KbFileUtil::deleteDirectory(KbFileUtil::getPuzzleDirectory());
    KbFileUtil::createDirectory(KbFileUtil::getPuzzleDirectory());
}

}  // namespace pixtarn

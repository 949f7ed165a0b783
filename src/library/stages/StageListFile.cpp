/*
 * Joins the entries of the stage files into one list counted from 0, and parses a single stage
 * each time it is asked for.
 */
#include "library/stages/StageListFile.h"

#include "library/collections/CollectionFile.h"
#include "services/KbFileUtil.h"

namespace pixtarn {
namespace {

// One stage is played from here, whatever the files hold.
constexpr int kReplacedIndex = 420;
constexpr std::string_view kReplacementEntry =
    "3_1444;13;25;4,4,4,5 4,9,9,18,24,24,22,20,17,3 3 3 3;"
    "2,3,5,6,7,7,7,7,9,10,10,9,10,10,9,9,2 7,2 7,2 7,2 6,2 4,2 4,2 3,1 2,1;"
    "AAAHgAAPAAAeAA+8AA/4AA/4AP//wf///v///z///w///wP//gDu7gA=";

}  // namespace

std::vector<std::string> StageListFile::paths() {
    const std::string folder = KbFileUtil::getPuzzleGuankaDirectory();
    return {folder + "guanka.txt", folder + "guanka2.txt"};
}

StageListFile StageListFile::read() {
    StageListFile stages;
    for (const std::string& path : paths()) {
        CollectionFile file = CollectionFile::read(path);
        // If the first file has no entries, the second is not read and count() is 0.
        if (file.entries.empty()) break;
        for (std::string& entry : file.entries) stages.entries_.push_back(std::move(entry));
    }
    return stages;
}

std::shared_ptr<GuankaItem> StageListFile::stageAt(int index) const {
    // Both upper limits matter: with 3700 entries, index 3600 is refused by kLastIndex, and with
    // 1800 entries, index 1800 by count().
    if (index < 0 || index > kLastIndex || index >= count()) return nullptr;
    auto stage = GuankaItem::createItem();
    // The replacement, too, needs a list that reaches its index, because the check above comes
    // first. The text is set before the puzzle, which is parsed from it.
    stage->recordText = recordOf(index == kReplacedIndex ? kReplacementEntry : entries_[index]);
    stage->puzzle = PuzzleItem::parsePuzzle(stage->recordText, PuzzleTypeBlack);
    stage->index = index;
    stage->lastIndex = kLastIndex;
    return stage;
}

}  // namespace pixtarn

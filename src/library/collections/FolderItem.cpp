/*
 * Builds the rows of the folder screen from two fixed tables and from the saved game. folders()
 * turns a table into items with translated titles and full paths, while continueEntry() reads the
 * unfinished game from disk at each call. The items are plain values, so the screen that asks for
 * them decides on their order and when to renew them.
 */
#include "library/collections/FolderItem.h"

#include <span>

#include "play/screen/UnfinishedGameFile.h"
#include "services/KbFileUtil.h"
#include "services/LocalizableUtil.h"

namespace pixtarn {
namespace {

// One packaged collection: its file name, the key of its translated title and the sizes shown
// beside it.
struct Folder {
    const char* file;
    const char* labelKey;
    const char* sizes;
};

// The order here is the order on screen. Several folders share a label, so the sizes tell them
// apart: three are "easy", with (10-15-1), (10-15-2) and (10x10).
constexpr Folder kBlackFolders[] = {
    {"exercise_black_5x5.txt", "FOLDER_LIST_ITEM_BEGINNER", "(5-10)"},
    {"exercise_black_10x10.txt", "FOLDER_LIST_ITEM_EASY", "(10-15-1)"},
    {"exercise_black_10x10_2.txt", "FOLDER_LIST_ITEM_EASY", "(10-15-2)"},
    {"exercise_black_10x10_1.txt", "FOLDER_LIST_ITEM_EASY", "(10x10)"},
    {"exercise_black_15x15.txt", "FOLDER_LIST_ITEM_NORMAL", "(15-20-1)"},
    {"exercise_black_15x15_1.txt", "FOLDER_LIST_ITEM_NORMAL", "(15-20-2)"},
    {"exercise_black_20x20.txt", "FOLDER_LIST_ITEM_HARD", "(20-25-1)"},
    {"exercise_black_20x20_1.txt", "FOLDER_LIST_ITEM_HARD", "(20-25-2)"},
    {"exercise_black_25x25.txt", "FOLDER_LIST_ITEM_HARD", "(25-30)"},
    {"exercise_black_30x30.txt", "FOLDER_LIST_ITEM_EXPERT", "(30-35)"},
    {"exercise_black_35x35.txt", "FOLDER_LIST_ITEM_EXPERT", "(35-40)"},
    {"exercise_black_40x40.txt", "FOLDER_LIST_ITEM_EVIL", "(40-45)"},
    {"exercise_black_45x45.txt", "FOLDER_LIST_ITEM_EVIL", "(45-50)"},
    {"exercise_black_50x50.txt", "FOLDER_LIST_ITEM_EXTREME", "(50-55)"},
};

// Labels do not follow from the size in the file name: 35x35 is "expert" among the black folders
// but "evil" here.
constexpr Folder kColorFolders[] = {
    {"exercise_color_5x5.txt", "FOLDER_LIST_ITEM_BEGINNER", "(5-10)"},
    {"exercise_color_10x10.txt", "FOLDER_LIST_ITEM_EASY", "(10-15-1)"},
    {"exercise_color_10x10_1.txt", "FOLDER_LIST_ITEM_EASY", "(10-15-2)"},
    {"exercise_color_15x15.txt", "FOLDER_LIST_ITEM_NORMAL", "(15-20-1)"},
    {"exercise_color_15x15_1.txt", "FOLDER_LIST_ITEM_NORMAL", "(15-20-2)"},
    {"exercise_color_20x20.txt", "FOLDER_LIST_ITEM_HARD", "(20-25-1)"},
    {"exercise_color_20x20_1.txt", "FOLDER_LIST_ITEM_HARD", "(20-25-2)"},
    {"exercise_color_25x25.txt", "FOLDER_LIST_ITEM_HARD", "(25-30)"},
    {"exercise_color_30x30.txt", "FOLDER_LIST_ITEM_EXPERT", "(30-35)"},
    {"exercise_color_35x35.txt", "FOLDER_LIST_ITEM_EVIL", "(35-40)"},
    {"exercise_color_40x40.txt", "FOLDER_LIST_ITEM_EXTREME", "(40-45)"},
};

// Titles are translated now, so items made earlier keep the language of their time. Directory and
// file name are joined as they are, so the directory must bring its own separator.
std::vector<FolderItem> itemsOf(std::span<const Folder> folders, FolderItem::Type type, const std::string& directory) {
    std::vector<FolderItem> items;
    for (const Folder& folder : folders) {
        items.push_back({type, getLocalString(folder.labelKey), folder.sizes, directory + folder.file});
    }
    return items;
}

}  // namespace

// Any kind other than colour gets the black folders.
std::vector<FolderItem> FolderItem::folders(PuzzleType kind) {
    return kind == PuzzleTypeColor ? itemsOf(kColorFolders, Type::ColorFolder, KbFileUtil::getPuzzleColorDirectory())
                                   : itemsOf(kBlackFolders, Type::BlackFolder, KbFileUtil::getPuzzleBlackDirectory());
}

std::optional<FolderItem> FolderItem::continueEntry(PuzzleType kind) {
    const auto saved = UnfinishedGameFile::read(kind);
    // A saved game without a puzzle name is treated as none, since the row would have nothing to
    // show as its detail.
    if (!saved || saved->puzzleName().empty()) return std::nullopt;
    // The path stays empty: continueSavedGame() finds the game by its kind, not through this item.
    return FolderItem{kind == PuzzleTypeColor ? Type::ColorContinue : Type::BlackContinue,
                      getLocalString("FOLDER_LIST_ITEM_CONTINUE_GAME"), saved->puzzleName()};
}

// Without a detail, which makes the folder screen use its single-line caption.
FolderItem FolderItem::packEntry() {
    return {Type::Packs, getLocalString("FOLDER_LIST_ITEM_MORE_BLACK")};
}

}  // namespace pixtarn

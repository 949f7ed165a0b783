/*
 * Turns a difficulty number into its localised name through a table of text keys.
 */
#include "services/GameLevel.h"

#include "services/LocalizableUtil.h"

namespace pixtarn {

std::string getGameLevelStrBy(int level) {
    constexpr std::string_view kNameKeys[] = {
        "FOLDER_LIST_ITEM_BEGINNER", "FOLDER_LIST_ITEM_EASY",   "FOLDER_LIST_ITEM_NORMAL",
        "FOLDER_LIST_ITEM_HARD",     "FOLDER_LIST_ITEM_EXPERT", "FOLDER_LIST_ITEM_EVIL",
    };
    // Keeps the index inside the table: 0 and 7 both become 5, so index 4 is read.
    if (level < GameLevelTypeBeginner || level > GameLevelTypeEvil) level = GameLevelTypeExpert;
    return getLocalString(kNameKeys[level - GameLevelTypeBeginner]);
}

}  // namespace pixtarn

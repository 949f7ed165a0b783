/*
 * Stages the folder, collection, stage and pack lists. Each stage first puts files and progress on
 * the device, then shows the list and, where needed, taps a row or opens a menu. Larger stages
 * build on smaller ones, as the collection menu does on showCollection and the download shots on
 * showPacks. The network shots differ mainly in whether awaitFailure runs: without it the page is
 * still waiting, with it the failure has arrived.
 */
#include "Shots.h"
#include "library/collections/PuzzleFolderListScene.h"
#include "library/collections/PuzzleListScene.h"
#include "library/packs/MorePuzzleListScene.h"
#include "library/stages/KbStageList.h"
#include "play/screen/SolutionImage.h"
#include "play/screen/UnfinishedGameFile.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "services/ScoreUtility.h"
#include "support/LibraryFiles.h"
#include "ui/ListView.h"

namespace pixtarn {
namespace {

void tapRow(Driver& driver, int item) {
    // Stops at the first match, so no row pointer is used after the tap, which may change the
    // list. If no shown row has this index, nothing is tapped and nothing is reported.
    for (TableCell* row : driver.findAll<TableCell>()) {
        if (row->itemIndex == item) return driver.tap(*row);
    }
}

/// An easy collection in which some puzzles are solved and one is under way.
void showCollection(Driver& driver, PuzzleType kind) {
    unpackPuzzles(driver);
    const FolderItem folder = FolderItem::folders(kind).at(1);
    auto* list = driver.showNode(PuzzleListScene::createPuzzleList(folder.listTitle(), folder.path, kind, false));
    // Index 3 is left out because it gets the unfinished game below.
    for (const int index : {0, 1, 2, 4, 7}) {
        // The thumbnail is written before the notice goes out, so whoever reacts to the notice can
        // already find it.
        PuzzleThumbnail::write(*list->getPuzzleAtIndex(index));
        NotificationCenter::postNotification(notification::kGameFinished, std::to_string(index));
    }
    UnfinishedGameFile::writeCollectionGame(*list->getPuzzleAtIndex(3), {.cells = {"-1"}});
}

void showCollectionMenu(Driver& driver, const std::string& choice = {}) {
    showCollection(driver, PuzzleTypeBlack);
    driver.tapImage("menu-btn.png");
    // Without a choice the menu itself stays open for the picture.
    if (!choice.empty()) driver.tapText(choice);
    driver.advance(0.5s);
}

void showFoldersWithSavedGame(Driver& driver) {
    showCollection(driver, PuzzleTypeBlack);
    // The folder page is created last, when the unfinished game is already on disk.
    driver.show(PuzzleFolderListScene::createScene(FolderListTypeBlack));
}

void showStages(Driver& driver, int frontier) {
    unpackPuzzles(driver);
    // Set before the list is created, so that it starts out with this progress.
    ScoreUtility::getInstance()->setGuankaIndex(frontier);
    driver.show(KbStageList::createScene());
    driver.advance(0.1s);
}

/// The last stage of a row, with the next row above it.
void showStagesBetweenRows(Driver& driver) {
    showStages(driver, 2999);
    driver.drag({100, 2200}, {100, 1000});
}

void showStageMenu(Driver& driver) {
    showStages(driver, 7);
    driver.tapImage("guanka-list-switch.png");
    driver.advance(0.5s);
}

/// The packs that the service offers, the first of them on the device.
void showPacks(Driver& driver, int fetchTime = Utility::getNowIntervalInt()) {
    const PackListFile file(PuzzleTypeColor);
    const auto list = KbFileUtil::readFile(PIXTARN_SERVICE_FILE_DIR "/zazavezidov/color/colorpuzzle.txt");
    // A missing list file and a failed write both end the shot with an exception, instead of
    // leaving a picture of an empty page.
    if (!list || !file.replace(*list, fetchTime)) throw std::runtime_error("the pack list is not built");
    // An empty directory with the folder name of the first pack is enough to stand for that pack.
    KbFileUtil::createDirectory(KbFileUtil::getPuzzleDirectory() + file.read()->front().folder);
    driver.show(MorePuzzleListScene::createScene(PuzzleTypeColor));
}

void awaitFailure(Driver& driver) {
    // Time has to pass on both sides of the wait: before it so that the request gets under way,
    // after it because an answer is only heard in a later frame.
    driver.advance(0.5s);
    driver.waitForNetwork();
    driver.advance(0.5s);
}

void askForDownload(Driver& driver) {
    showPacks(driver);
    // Row 1 and not 0, because showPacks has put the first pack on the device.
    tapRow(driver, 1);
    driver.advance(0.5s);
}

/// No frame follows, so the refusal of the connection is not heard yet.
void startDownload(Driver& driver) {
    showPacks(driver);
    // Answers the dialog directly instead of tapping through it. The values are the dialog's tag
    // and the index of the pack, the same row that askForDownload taps.
    driver.find<MorePuzzleListScene>()->didDialogOKClicked(ValueArray{ConfirmTagPackDownload, 1});
}

void showPacksWithoutCopy(Driver& driver) {
    // Asks for the black packs and stores no list beforehand, whereas showPacks stores one for the
    // color packs.
    driver.show(MorePuzzleListScene::createScene(PuzzleTypeBlack));
}

// The table is built during static initialization, so the texts are looked up inside the lambdas,
// when a stage runs.
const ShotArea kShots(
    "lists",
    {
        {"folders-black", showFoldersWithSavedGame},
        {"folders-color", [](Driver& driver) { driver.show(PuzzleFolderListScene::createScene(FolderListTypeColor)); }},
        {"collection-black", [](Driver& driver) { showCollection(driver, PuzzleTypeBlack); }},
        {"collection-color", [](Driver& driver) { showCollection(driver, PuzzleTypeColor); }},
        {"collection-menu", [](Driver& driver) { showCollectionMenu(driver); }},
        {"collection-jump",
         [](Driver& driver) { showCollectionMenu(driver, getLocalString("PUZZLE_LIST_MENU_GOTO_LINE")); }},
        {"collection-clear",
         [](Driver& driver) { showCollectionMenu(driver, getLocalString("PUZZLE_LIST_DELETE_IMAGE") + "..."); }},
        {"stages", [](Driver& driver) { showStages(driver, 7); }},
        {"stages-between-rows", showStagesBetweenRows},
        {"stages-jump", showStageMenu},
        {"packs", [](Driver& driver) { showPacks(driver); }},
        {"packs-waiting", showPacksWithoutCopy},
        {"packs-error",
         [](Driver& driver) {
             showPacksWithoutCopy(driver);
             awaitFailure(driver);
         }},
        {"packs-error-with-copy",
         [](Driver& driver) {
             // A fetch time of 1 in place of the current time makes the stored copy look very old,
             // while its packs remain there to be listed.
             showPacks(driver, 1);
             awaitFailure(driver);
         }},
        {"packs-question", askForDownload},
        {"packs-downloading", startDownload},
        {"packs-download-failed",
         [](Driver& driver) {
             startDownload(driver);
             awaitFailure(driver);
         }},
    });

}  // namespace
}  // namespace pixtarn

/*
 * Stages the pages around the game: splash, main page, menu, settings, about and first help. Most
 * stages write the settings or files that a page depends on and then show it, so the state is in
 * place when the page is created. ofMainPage also serves as a building block: other stages run its
 * stage and add to the result.
 */
#include <fmt/core.h>

#include "Shots.h"
#include "library/home/AboutScene.h"
#include "library/home/FirstHelpScene.h"
#include "library/home/HelloWorld.h"
#include "library/home/MenuListScene.h"
#include "library/home/SettingScene.h"
#include "library/home/SplashScene.h"
#include "platform/io/NotificationCenter.h"
#include "play/screen/UnfinishedGameFile.h"
#include "services/KbUserDefault.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "services/SettingFactory.h"

namespace pixtarn {
namespace {

constexpr int kHelpPageCount = 7;

Shot ofScene(std::string name, Ref<Scene> (*createScene)()) {
    // Only the function pointer is kept, so the scene is created when the stage runs and not while
    // the list of shots is built.
    return {std::move(name), [createScene](Driver& driver) { driver.show(createScene()); }};
}

Shot ofMainPage(std::string name, bool unpacked, bool firstVisit) {
    return {std::move(name), [=](Driver& driver) {
                // The two flags are independent: the hint shot sets both, the unpacking shots set
                // neither.
                SettingFactory::instance()->setValueForKey(setting::kResourceExtracted, unpacked ? 1 : 0);
                KbUserDefault::saveInt(firstVisit ? 1 : 0, setting::kAppOpenMainPageFirstTime);
                driver.show(HelloWorld::createScene());
            }};
}

void showSavedGame(Driver& driver) {
    const auto puzzle = PuzzleItem::parsePuzzle("1;2;2;1,1;wA==", PuzzleTypeBlack);
    puzzle->name = formatLocalString("PUZZLE_LIST_ITEM_TITLE", 12);
    puzzle->title = getLocalString("FOLDER_LIST_ITEM_BEGINNER");
    UnfinishedGameFile::writeCollectionGame(*puzzle, {.cells = {"0", "-2"}});
    // The name stays empty because this shot is never registered; only its stage is borrowed.
    ofMainPage("", true, false).stage(driver);
}

/// A first launch whose archives did not all unpack.
void showUnpackingFailed(Driver& driver) {
    ofMainPage("", false, false).stage(driver);
    // Posted after the page is shown, since before that there is no page to hear it.
    NotificationCenter::postNotification(notification::kPuzzleUnzipFailed);
    driver.advance(0.5s);
}

Shot ofHelpPage(int number) {
    return {fmt::format("help-{}", number), [number](Driver& driver) {
                driver.show(FirstHelpScene::createScene(HelloWorld::createScene));
                // Starts at 1 because the first page needs no swipe: help-1 makes none, help-3
                // makes two. The second that follows each swipe lets the page settle before the
                // next.
                for (int page = 1; page < number; ++page) {
                    driver.drag({visibleSize().width - 100, 1280}, {100, 1280});
                    driver.advance(1s);
                }
            }};
}

void showTestPanel(Driver& driver) {
    driver.showNode(std::make_shared<AboutScene>())->showTestLayer();
}

std::vector<Shot> homeShots() {
    std::vector<Shot> shots{
        ofScene("splash", SplashScene::createScene),
        ofMainPage("main", true, false),
        ofMainPage("main-hint", true, true),
        ofMainPage("main-unpacking", false, false),
        {"main-unpacking-failed", showUnpackingFailed},
        {"main-continue", showSavedGame},
        ofScene("menu", MenuListScene::createScene),
        ofScene("settings", SettingScene::createScene),
        ofScene("about", AboutScene::createScene),
        {"about-test-panel", showTestPanel},
    };
    // Counts from 1, so the names run from help-1 to help-7.
    for (int number = 1; number <= kHelpPageCount; ++number) shots.push_back(ofHelpPage(number));
    return shots;
}

const ShotArea kShots("home", homeShots());

}  // namespace
}  // namespace pixtarn

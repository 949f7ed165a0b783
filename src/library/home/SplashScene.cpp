/*
 * Shows the icon and, from its constructor, arms two steps: after 0.2 seconds viewDidLoad starts
 * the services, and after 3 seconds goToMainView replaces the page. Both steps are static and use
 * no state of the scene. They share only the stored first-launch flag and the service singletons.
 */
#include "library/home/SplashScene.h"

#include "library/collections/FolderItem.h"
#include "library/home/FirstHelpScene.h"
#include "library/home/HelloWorld.h"
#include "library/stages/StageListFile.h"
#include "platform/scene/Runtime.h"
#include "services/AdsUtil.h"
#include "services/AppParam.h"
#include "services/AudioHelper.h"
#include "services/ColorDef.h"
#include "services/KbUserDefault.h"
#include "services/ResourceStartupLoad.h"
#include "services/ScoreUtility.h"
#include "services/SettingFactory.h"
#include "ui/Elements.h"

namespace pixtarn {
namespace {

/// Late enough for the icon to be on the screen first.
constexpr float kStartUpDelay = 0.2f;
constexpr float kShownSeconds = 3;

}  // namespace

SplashScene::SplashScene() {
    addChild(ColorLayer::create(ColorDef::getSplashBackColor()));
    addChild(createSprite("splash-icon.png"), visibleSize().center());
    // Timers fire in the order given, so the services exist before the next page even after one very long frame.
    scheduleOnce(kStartUpDelay, viewDidLoad);
    // The three seconds run beside the start-up timer, not after it.
    runAction(action::sequence({action::delay(kShownSeconds), action::call(goToMainView)}));
}

Ref<SplashScene> SplashScene::create() {
    return std::make_shared<SplashScene>();
}

Ref<Scene> SplashScene::createScene() {
    return Scene::create(create());
}

void SplashScene::androidStartLoadResource() {
    ResourceStartupLoad::getInstance()->startLoad();
}

// Gathers the stage files and the collection files of both kinds into one list, so that a single
// call covers them all.
void SplashScene::restoreLibraryFiles() {
    std::vector<std::string> paths = StageListFile::paths();
    for (const PuzzleType kind : {PuzzleTypeBlack, PuzzleTypeColor}) {
        for (const FolderItem& folder : FolderItem::folders(kind)) paths.push_back(folder.path);
    }
    ResourceStartupLoad::restoreDamagedFiles(paths);
}

void SplashScene::viewDidLoad() {
    // Results of calls like this one are dropped: they are made to bring the service up.
    AppParam::getInstance();
    SettingFactory::instance();
    restoreLibraryFiles();
    androidStartLoadResource();

    ScoreUtility* score = ScoreUtility::getInstance();
    score->checkAndUploadStatus();
    score->uploadDailyTimeDataIfNeeded();

    AudioHelper::sharedInstance();
    AdsUtil::getInstance();
}

void SplashScene::goToMainView() {
    // A missing flag reads as 1, so a fresh install counts as a first launch. The flag is cleared
    // before the help pages open, so leaving them halfway does not bring them back.
    const bool firstLaunch = KbUserDefault::readInt(setting::kAppFirstTimeOpen, 1) != 0;
    if (firstLaunch) KbUserDefault::saveInt(0, setting::kAppFirstTimeOpen);
    sceneStack().replaceScene(
        firstLaunch ? FirstHelpScene::createScene(HelloWorld::createScene) : HelloWorld::createScene(),
        transition::kSlowFade);
}

}  // namespace pixtarn

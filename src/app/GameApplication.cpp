/*
 * Turns the host's calls into steps of the running game. Launching sets up the window, folders and
 * routes and then starts the splash scene. Going to the background stops the frame loop, tells the
 * play scene if one is running, and pauses the sound; coming back undoes this and also gives
 * waiting scores a chance to be uploaded.
 */
#include "app/GameApplication.h"

#include "library/home/FirstHelpScene.h"
#include "library/home/SettingScene.h"
#include "library/home/SplashScene.h"
#include "online/MeScene.h"
#include "online/RankingScene.h"
#include "platform/io/Audio.h"
#include "platform/scene/Runtime.h"
#include "play/screen/PlayRoutes.h"
#include "play/screen/PlayScene.h"
#include "services/KbFileUtil.h"
#include "services/ReleaseServices.h"
#include "services/ScoreUtility.h"

namespace pixtarn {
namespace {

constexpr Size kDesignResolution{1440, 2560};
constexpr float kFrameInterval = 1.0f / 60;

// Lets the play screens open these scenes through functions, each of which creates a new scene
// when called.
PlayRoutes playRoutes() {
    return {
        .account = MeScene::createScene,
        .settings = SettingScene::createScene,
        .scoreRanking = [] { return RankingScene::createScene(RankingPageTypeScore); },
        .help = [] { return FirstHelpScene::createScene(); },
    };
}

}  // namespace

GameApplication::~GameApplication() {
    releaseServices();
}

SurfaceAttributes GameApplication::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApplication::launch() {
    Runtime& runtime = Runtime::current();
    runtime.setWindowTitle("Pixtarn");
    runtime.setFrameInterval(kFrameInterval);
    setDesignResolution(kDesignResolution);
    // Folders and routes must be ready before the first scene runs, since scenes may use both from
    // then on.
    KbFileUtil::createLaunchDirectories();
    KbFileUtil::removeUnfinishedFiles();
    PlayRoutes::current() = playRoutes();
    runtime.scenes().runWithScene(SplashScene::createScene());
    return true;
}

void GameApplication::enterBackground() {
    Runtime::current().stopFrameLoop();
    // Null while another scene is in front, and then there is no game to notify.
    if (PlayScene* play = PlayScene::running()) play->didEnterBackground();
    Audio::pauseAll();
}

void GameApplication::enterForeground() {
    Runtime::current().startFrameLoop();
    // Coming back doesn't create the score service: without an instance, both uploads are skipped.
    if (ScoreUtility* score = ScoreUtility::getInstanceNotCreate()) {
        score->checkAndUploadStatus();
        score->uploadDailyTimeDataIfNeeded();
    }
    if (PlayScene* play = PlayScene::running()) play->willEnterForeground();
    Audio::resumeAll();
}

}  // namespace pixtarn

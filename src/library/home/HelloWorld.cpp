/*
 * Runs the main page: its start-up work, its taps and the choice between its two button
 * arrangements. The constructor subscribes to the unpacking results and then calls viewDidLoad,
 * which adds the content, covers it with a wait mask while resources are still being unpacked, and
 * starts the rating check and the request for the recommended app. Most taps go through open,
 * which pushes a page. Whenever the page is entered, updateButtonBack looks again for a saved
 * game.
 */
#include "library/home/HelloWorld.h"

#include <utility>

#include "library/collections/ContinueGame.h"
#include "library/collections/PuzzleFolderListScene.h"
#include "library/home/MenuListScene.h"
#include "library/home/MoreAppParameters.h"
#include "library/home/RateUsScheduleText.h"
#include "library/stages/KbStageList.h"
#include "online/DailyPuzzleScene.h"
#include "online/RankingScene.h"
#include "platform/io/HostBridge.h"
#include "play/screen/UnfinishedGameFile.h"
#include "services/AudioHelper.h"
#include "services/Json.h"
#include "services/KbFileUtil.h"
#include "services/KbUserDefault.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "services/ResourceStartupLoad.h"
#include "services/SettingFactory.h"
#include "services/Utility.h"
#include "services/WebService.h"
#include "ui/InforNotifyLayer.h"
#include "ui/RequestDialog.h"
#include "ui/StatusPanels.h"

namespace pixtarn {
namespace {

constexpr std::string_view kMoreAppTask = "GetMoreAppParam";
constexpr float kRateUsDelay = 0.8f;

// Shared by the black-and-white button, the first-visit hint and the continued game, so that all
// three use the same folder page.
Ref<Scene> createBlackFolders() {
    return PuzzleFolderListScene::createScene(FolderListTypeBlack);
}

}  // namespace

HelloWorld::HelloWorld() : SceneBase2(SceneSwitchTypeSlide) {
    // Subscribed before viewDidLoad checks the state of unpacking, so that a result arriving after
    // that check still removes the mask.
    observe(notification::kPuzzleUnzipFinished, [this](const Value&) { removeMask(); });
    observe(notification::kPuzzleUnzipFailed, [this](const Value&) { unpackingFailed(); });
    viewDidLoad();
}

Ref<Scene> HelloWorld::createScene() {
    return Scene::create(std::make_shared<HelloWorld>());
}

bool HelloWorld::hasContinueBlack() {
    return KbFileUtil::fileExist(UnfinishedGameFile::path(UnfinishedGameFile::Slot::Black));
}

void HelloWorld::viewDidLoad() {
    addBackground();
    addContent();
    if (!isSettingOn(setting::kResourceExtracted)) {
        // The failure may have come before this page.
        if (ResourceStartupLoad::getInstance()->hasFailed()) {
            unpackingFailed();
        } else {
            addWaitMask();
        }
    }
    // A missing value reads as 1 and so counts as the first visit. The 0 is saved before the hint
    // appears, so the hint does not return even if the app is closed while it is open. The hint
    // points at blackBlock_, which addContent must have created by now.
    if (KbUserDefault::readInt(setting::kAppOpenMainPageFirstTime, 1) != 0) {
        KbUserDefault::saveInt(0, setting::kAppOpenMainPageFirstTime);
        showFirstTimeHintView();
    }
    scheduleOnce(kRateUsDelay, [this] { awakeUserComment(); });
    startGetMoreAppParam();
}

void HelloWorld::backKeyReleased() {
    // The back key first closes an open modal layer. With none open the app goes to the background
    // and this page stays, being the bottom of the stack.
    if (!closeModalLayer()) HostBridge::moveAppToBackground();
}

void HelloWorld::updateButtonBack() {
    // A file that exists is not enough: if it can't be read, or the puzzle's name is empty, no
    // game is offered. Then the blue levels button shows; otherwise the continue button takes the
    // blue look and the levels button turns white.
    const auto saved = hasContinueBlack() ? UnfinishedGameFile::read(PuzzleTypeBlack) : std::nullopt;
    const std::string name = saved ? saved->puzzleName() : "";
    const bool offered = !name.empty();
    blueLevels_->setVisible(!offered);
    whiteLevels_->setVisible(offered);
    continueButton_->setVisible(offered);
    continueName_->setText(name);
}

// Taps

void HelloWorld::open(const std::function<Ref<Scene>()>& createPage, Transition how) {
    // Tested before the sound, so that a tap which can't navigate is also silent.
    if (!canNavigate()) return;
    playSoundFile("btn");
    push(createPage, how);
}

void HelloWorld::blackWhiteBtnClicked() {
    open(createBlackFolders, transition::kFade);
}

void HelloWorld::colorBtnClicked() {
    open([] { return PuzzleFolderListScene::createScene(FolderListTypeColor); }, transition::kFade);
}

void HelloWorld::gameLevelsBtnClicked() {
    open(KbStageList::createScene, transition::kFade);
}

void HelloWorld::dailyChallengeBtnClicked() {
    open(DailyPuzzleScene::createScene);
}

void HelloWorld::continueGame() {
    navigate([] { continueSavedGame(PuzzleTypeBlack, createBlackFolders); });
}

void HelloWorld::moreAppBtnClicked() {
    playSoundFile("btn");
    HostBridge::moreAppRecommend(recommendedAppId());
}

void HelloWorld::rankingBtnClicked() {
    open([] { return RankingScene::createScene(RankingPageTypeScore); });
}

void HelloWorld::menuBtnClicked() {
    open(MenuListScene::createScene);
}

void HelloWorld::firstTimeViewOKClicked() {
    // The hint is removed before the push, so it is gone when the player comes back to this page.
    removeHint();
    push(createBlackFolders, transition::kNone);
}

// Once for each launch

void HelloWorld::addWaitMask() {
    waitMask_ = addChild(DialogBase::createBase());
    waitMask_->addChild(WaitLayer::createLayer(""), visibleSize().center());
}

// Also called by unpackingFailed when no mask was ever added, so a null waitMask_ has to be
// acceptable here.
void HelloWorld::removeMask() {
    removeAndForget(waitMask_);
}

void HelloWorld::unpackingFailed() {
    removeMask();
    addChild(InforNotifyLayer::create())
        ->showText(getLocalString("REGISTER_SCENE_FAILURE"), visibleSize().center(), /*removeWhenDone=*/true);
}

void HelloWorld::removeHint() {
    removeAndForget(hintMask_);
}

void HelloWorld::awakeUserComment() {
    const std::string stored = KbUserDefault::readString(setting::kWakeUserComment);
    // The check turns the stored text and the current time into a new text and a decision. The
    // text is saved only if it changed, and before the prompt is shown.
    const auto schedule = RateUsScheduleText::check(stored, Utility::getNowIntervalInt());
    if (schedule.text != stored) KbUserDefault::saveString(schedule.text, setting::kWakeUserComment);
    if (schedule.promptNow) addChild(ReqCommentLayer::createLayer());
}

void HelloWorld::startGetMoreAppParam() {
    // Cancelling under the same tag first keeps a repeated start from leaving two requests
    // running.
    tasks_.cancel(kMoreAppTask);
    tasks_.get(kMoreAppTask, endpoint::moreAppParameters());
}

void HelloWorld::didReceiveResponseData(const std::string& /*tag*/, int status, const std::string& data,
                                        const Value& /*userData*/) {
    // The tag can be ignored because this page starts only one kind of request.
    storeMoreAppParameters(Json::ofAnswer(status, data));
}

}  // namespace pixtarn

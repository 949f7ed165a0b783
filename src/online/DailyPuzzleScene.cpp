/*
 * Fetches the day's puzzle in two steps and then builds the page. The clock request yields the
 * date, the date selects the puzzle request, and only the second answer leads to startLayout.
 * Until then the status layer covers for the content, and a failure at either step leaves its
 * message there. Playing goes through playNow, which may first ask a player without a login to
 * register.
 */
#include "online/DailyPuzzleScene.h"

#include "online/DailyRankingScene.h"
#include "online/FetchStatusLayer.h"
#include "online/LoginScene.h"
#include "online/OldChallengeScene.h"
#include "online/ServiceDate.h"
#include "play/board/BoardLayer.h"
#include "play/screen/PlayScene.h"
#include "services/AudioHelper.h"
#include "services/ColorDef.h"
#include "services/Json.h"
#include "services/LocalizableUtil.h"
#include "services/SettingFactory.h"
#include "services/WebService.h"
#include "ui/HeaderLayer.h"
#include "ui/TextButton.h"

namespace pixtarn {

namespace {

constexpr std::string_view kClockTask = "HtppGetClock";
constexpr std::string_view kPuzzleTask = "HtppDailyData";

constexpr float kButtonAreaHeight = 326;

Ref<TextButton> createLink(std::string_view textKey, TextButton::ColorSource color, TextAlign align, Callback clicked) {
    constexpr int kFontSize = 45;
    const std::string text = getLocalString(textKey);
    // A link is at least 400 wide and grows with its text, so a long translation still fits.
    const Size size{std::max(400.0f, naturalTextSize(text, kFontSize).width), 150};
    return TextButton::createButton(size, text, color, color, kFontSize, std::move(clicked), align);
}

}  // namespace

DailyPuzzleScene::DailyPuzzleScene()
    : header_(addHeader(getLocalString("NEW_GAME_DIALOG_DAILY_CHALLENGE"))),
      status_(addChild(FetchStatusLayer::create())) {
    header_->enableRightButtonWith("player-rank-btn.png", [this] { topRightBtnClicked(); });
    // The first request waits for as long as the slide transition lasts.
    requestAfter(transition::kSlide.seconds, [this] { delayGetClockData(); });
}

Ref<Scene> DailyPuzzleScene::createScene() {
    return Scene::create(std::make_shared<DailyPuzzleScene>());
}

void DailyPuzzleScene::delayGetClockData() {
    tasks().get(kClockTask, endpoint::clock());
}

void DailyPuzzleScene::didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                              const Value&) {
    if (tag.starts_with(kClockTask)) {
        const auto date = readServiceDate(Json::ofAnswer(status, data));
        // Without a date there is no puzzle to ask for, so the chain ends here.
        if (!date) return status_->showMessage(kFailureText);
        date_ = *date;
        tasks().get(kPuzzleTask, endpoint::dailyPuzzle(date_));
    } else if (tag.starts_with(kPuzzleTask)) {
        if (!isReadableAnswer(status, data)) return status_->showMessage(kFailureText);
        status_->hide();
        // A text that does not parse gives null. The page then still gets its titles and buttons,
        // but no preview.
        puzzle_ = PuzzleItem::parseDailyPuzzle(data);
        startLayout();
    }
}

void DailyPuzzleScene::startLayout() {
    const float previewTop = addTitles() - 10;
    if (!puzzle_) return addButtonArea(0);
    // Leaves room for the buttons under the preview. With previewTop at 1500 the board may be 1024
    // high; if it uses all of that, its lower edge is at 476 and the button area starts at 476 -
    // 50 - 326 = 100. A lower board pulls the buttons up with it.
    const float previewBottom = addPreview(previewTop, previewTop - 150 - kButtonAreaHeight);
    addButtonArea(std::max(0.0f, previewBottom - 50 - kButtonAreaHeight));
}

float DailyPuzzleScene::addTitles() {
    // Returns the lower edge of the new line, from which the next one is hung.
    const auto addLine = [this](std::string text, float fontSize, float top) {
        Label* label = addChild(Label::create(std::move(text), fontSize, ColorDef::getCommonBlueColor()));
        label->place(anchor::kTop, {width() / 2, top});
        return label->boundingBox().y;
    };
    const float dateBottom = addLine(slashedDate(date_), 72, header_->position().y - 60);
    return addLine(getLocalString("DAILY_KUBREL_DIALOG_SUB_TITLE_END"), 38, dateBottom - 15);
}

float DailyPuzzleScene::addPreview(float top, float maxHeight) {
    BoardLayer* board = addChild(BoardLayer::createBoardShow(width(), maxHeight));
    // Takes the size that this puzzle's board has within the same limits. It is set before place,
    // so that the board hangs from `top` and the returned edge is that of the real board.
    board->setContentSize(BoardUtil::create(*puzzle_, width(), maxHeight).totalSize);
    board->updateBoardWithPuzzle(puzzle_, true);
    board->place(anchor::kTop, {width() / 2, top});
    return board->boundingBox().y;
}

void DailyPuzzleScene::addButtonArea(float bottom) {
    Node& area = *addChild(Layer::create({width(), kButtonAreaHeight}), Point{0, bottom});
    // The links below line up with the left and right edges of this button.
    const Rect play =
        addWideButton(area, area.height(), "DAILY_KUBREL_DIALOG_BTN_PLAY", [this] { playNow(); })->boundingBox();
    area.addChild(createLink("RESULT_DIALOG_BTN_DAILY_RANKING", ColorDef::getBoardNumLabelColorWrong, TextAlign::Left,
                             [this] { gotoPlayersRanking(); }))
        ->place(anchor::kBottomLeft, {play.x, 0});
    area.addChild(createLink("DAILY_KUBREL_SCENE_Old_CHALLENGE_BTN", ColorDef::getDialogTextColor, TextAlign::Right,
                             [this] { gotoOldChallenge(); }))
        ->place(anchor::kBottomRight, {play.right(), 0});
}

void DailyPuzzleScene::playNow() {
    const bool isFirstPlay = isSettingOn(setting::kFirstOpenDailyPuzzleTime);
    // Cleared on the first play whether or not somebody is logged in, so the question below comes
    // up once at most.
    if (isFirstPlay) SettingFactory::instance()->setValueForKey(setting::kFirstOpenDailyPuzzleTime, 0);

    if (isFirstPlay && !isLoggedIn()) {
        // The tag comes back as the context of the two dialog handlers, which act on no other.
        addChild(ConfirmLayer::create({}, getLocalString("DAILY_KUBREL_SCENE_NO_LOGIN_WARING"), getLocalString("OK"),
                                      this, ConfirmTagDailyNoLogin));
    } else {
        openPlayScreen();
    }
}

void DailyPuzzleScene::didDialogOKClicked(const Value& context) {
    // Agreeing leads to registration and not on to the puzzle; the player presses play again
    // afterwards, and is then not asked.
    if (context.asInt() == ConfirmTagDailyNoLogin) push([] { return LoginScene::createScene(LoginSceneTypeRegister); });
}

void DailyPuzzleScene::didDialogExitClicked(const Value& context) {
    // Declining goes straight on to the puzzle.
    if (context.asInt() == ConfirmTagDailyNoLogin) openPlayScreen();
}

void DailyPuzzleScene::openPlayScreen() {
    push([this] { return PlayScene::createDailyFightScene(date_, puzzle_); }, transition::kNone);
}

bool DailyPuzzleScene::openRanking() {
    return push([this] { return DailyRankingScene::createScene(date_, true); });
}

void DailyPuzzleScene::gotoPlayersRanking() {
    // The sound is played only if push reports success.
    if (openRanking()) playSoundFile("btn");
}

void DailyPuzzleScene::gotoOldChallenge() {
    if (push(OldChallengeScene::createScene)) playSoundFile("btn");
}

}  // namespace pixtarn

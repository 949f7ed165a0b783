/*
 * Lays out the about page from the top down and holds a hidden test panel. The constructor builds
 * the page through viewDidLoad, and taps on the icon reach iconClicked, which flips a flag in
 * AppParam and adds or removes the panel to match. Each panel button parses its field and passes
 * the number to one handler. Three handlers send a request through tasks_, whose answer comes back
 * in didReceiveResponseData; the other two write a local value and show a toast at once.
 */
#include "library/home/AboutScene.h"

#include <cmath>
#include <utility>

#include "BuildSettings.h"
#include "platform/io/HostBridge.h"
#include "services/AppParam.h"
#include "services/ColorDef.h"
#include "services/Json.h"
#include "services/KbUserDefault.h"
#include "services/LocalizableUtil.h"
#include "services/ScoreUtility.h"
#include "services/Utility.h"
#include "services/WebService.h"
#include "ui/HeaderLayer.h"
#include "ui/InforNotifyLayer.h"
#include "ui/TextButton.h"
#include "ui/TextInputLayer.h"

namespace pixtarn {
namespace {

// The tag of a request decides which field of the answer is read, so the score and stage requests
// can share one while the daily request needs its own.
constexpr std::string_view kTestTask = "taskname";
constexpr std::string_view kDailyTestTask = "dailytask";

constexpr float kMargin = 50;
constexpr Color kTestPanelColor{166, 166, 166};
constexpr const char* kGameParagraph =
    "This classic Pixtarn game is for beginners to advanced players. Whether you'd like to relax or keep your mind "
    "active, you could get a small stimulating break or clear your head by playing it.";

/// Texts shrink with a screen that is narrower than the design.
float fitted(float size) {
    // On a screen 1080 wide the factor is 0.75, so size 54 becomes 40.5 and is cut to 40. The cap
    // of 1 keeps wider screens at the design size.
    return std::trunc(size * std::min(1.0f, visibleSize().width / 1440));
}

std::string rightsNotice() {
    // Relies on getDate() beginning with a four-digit year.
    const std::string year = Utility::getDate().substr(0, 4);
    return Utility::stringByReplacingOccurrencesOfString(build::kRightsNotice, "%d", year);
}

}  // namespace

AboutScene::AboutScene() : SceneBase2(SceneSwitchTypeSlide) {
    viewDidLoad();
}

Ref<Scene> AboutScene::createScene() {
    return Scene::create(std::make_shared<AboutScene>());
}

void AboutScene::viewDidLoad() {
    addHeader(getLocalString("MENU_LIST_PAGE_TABLE_ITEM_ABOUT"));
    Sprite* icon = addChild(createSprite("icon.png"));
    icon->place(anchor::kTop, {width() / 2, HeaderLayer::pageSize().height - 200});
    icon->setScale(2);
    // The icon must be placed and scaled before this, because the texts and the tap area both take
    // their position from its final box.
    addTexts(icon->boundingBox().y);
    addTapArea(*this, icon->boundingBox(), [this] { iconClicked(); });
    toast_ = addChild(InforNotifyLayer::create());
}

void AboutScene::addTexts(float top) {
    // Each call places its text `gap` below the previous one and then lowers `top` to the new
    // label's bottom edge. The order of the calls is therefore the order on the page, and a text
    // that wraps onto more lines pushes down what follows.
    const auto append = [&](std::string_view text, float gap, float fontSize, Color color, TextAlign align) {
        const Size column{width() - 2 * kMargin, 0};
        Label* label = addChild(createBoxedLabel(std::string(text), fitted(fontSize), color, column, align));
        label->place(anchor::kTopLeft, {kMargin, top - gap});
        top = label->boundingBox().y;
        return label;
    };
    constexpr Color kBlue = ColorDef::getCommonBlueColor();
    constexpr Color kGrey = ColorDef::getDialogTextColor();

    append(HostBridge::getAppVersionName(), 15, 54, kBlue, TextAlign::Center);
    append(rightsNotice(), 40, 45, kBlue, TextAlign::Center);
    append("All Right Reserved", 10, 45, kBlue, TextAlign::Center);
    append(build::kPublisherText, 100, 60, kGrey, TextAlign::Left);
    append(kGameParagraph, 30, 60, kGrey, TextAlign::Left);
    const Label* email = append("EMail", 200, 60, kGrey, TextAlign::Left);
    // The size is taken from the label on the left, which is already fitted; fitting it again
    // would shrink it twice.
    addChild(Label::create(std::string(build::kContact), email->fontSize(), kGrey))
        ->place(anchor::kRight, {width() - kMargin, email->position().y});
}

void AboutScene::iconClicked() {
    // The tap counter is given the current time and lets the code go on only when it reports a
    // complete series of taps.
    if (!iconTaps_.tap(Utility::getNowIntervalInt())) return;
    AppParam* app = AppParam::getInstance();
    app->setTestLayerOn(!app->isTestLayerOn());
    if (app->isTestLayerOn()) {
        showToast("Show Test Layer");
        showTestLayer();
    } else {
        showToast("Hide Test Layer");
        hideTestLayer();
    }
}

void AboutScene::showToast(const std::string& text) {
    toast_->showText(text, visibleSize().center());
}

// The test panel

void AboutScene::showTestLayer() {
    // Ties a button's title to the handler it calls and the hint in its field, so a new test needs
    // only a new row here and a handler that takes an int.
    struct Row {
        const char* title;
        void (AboutScene::*act)(int);
        const char* placeholder;
    };
    static constexpr Row kRowsFromBottom[] = {
        {"Add Score", &AboutScene::addScoreBtn, "6"},    {"Add Guanka", &AboutScene::addLevelBtn, "6"},
        {"Add Daily", &AboutScene::addDailyBtn, "10"},   {"Set Guanka", &AboutScene::setGuanka, "10"},
        {"Set WinNum", &AboutScene::setWinNumber, "10"},
    };
    constexpr float kRowHeight = 175;
    constexpr float kRowGap = 50;

    // Removing an old panel first means that a repeated call replaces it instead of stacking a
    // second one.
    hideTestLayer();
    testLayer_ = addChild(ColorLayer::create(kTestPanelColor, {width(), height() / 2}));
    // Rows are placed by their centres: the first at 50 + 87.5 = 137.5, the next 225 higher at
    // 362.5, and so on upwards.
    float y = kRowGap + kRowHeight / 2;
    for (const Row& row : kRowsFromBottom) {
        const TextInputLayer* field = testLayer_->addChild(
            TextInputLayer::createInput({600, kRowHeight}, "name.png", row.placeholder), Point{width() * 3 / 5, y});
        // The field and the button are both children of testLayer_, so the captured pointer is
        // meant to live as long as the button does. An empty field stops here and never reaches a
        // handler.
        const auto clicked = [this, field, act = row.act] {
            if (!field->getEditText().empty()) (this->*act)(leadingInt(field->getEditText()));
        };
        testLayer_->addChild(
            TextButton::createButton({200, kRowHeight}, row.title, ColorDef::getCommonBlueColor,
                                     ColorDef::getDialogBtnTextPressColor, static_cast<int>(fitted(72)), clicked),
            Point{fitted(250), y});
        y += kRowHeight + kRowGap;
    }
}

void AboutScene::hideTestLayer() {
    removeAndForget(testLayer_);
}

// A count of zero or less sends nothing. The result is shown later, when didReceiveResponseData
// gets the answer.
void AboutScene::addScoreBtn(int count) {
    if (count > 0) tasks_.get(kTestTask, endpoint::testScore(count));
}

void AboutScene::addLevelBtn(int count) {
    if (count > 0) tasks_.get(kTestTask, endpoint::testGuanka(count));
}

void AboutScene::addDailyBtn(int count) {
    if (count > 0) tasks_.get(kDailyTestTask, endpoint::testDaily(count));
}

// Stores the stage on the device without a request, which is why the toast can follow immediately.
// Stages below 1 are refused.
void AboutScene::setGuanka(int index) {
    if (index <= 0) return;
    ScoreUtility::getInstance()->setGuankaIndex(index);
    showToast("Done");
}

// Unlike the other handlers this one accepts 0, so the win count can be cleared.
void AboutScene::setWinNumber(int count) {
    if (count < 0) return;
    KbUserDefault::saveInt(count, setting::kGameWinNumberForAll);
    showToast("Done");
}

void AboutScene::didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                        const Value& /*userData*/) {
    // The daily endpoint reports its result under "status", the other two under "code". In both
    // cases only the text "0" counts as success.
    const char* verdict = tag.starts_with(kDailyTestTask) ? "status" : "code";
    InforNotifyLayer::showText(Json::ofAnswer(status, data)[verdict].string() == "0" ? "Succeed" : "Fail");
}

}  // namespace pixtarn

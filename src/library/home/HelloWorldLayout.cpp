// What the main page and its first-visit hint look like.

#include "library/home/HelloWorld.h"
#include "services/AppParam.h"
#include "services/ColorDef.h"
#include "services/LocalizableUtil.h"
#include "services/Utility.h"
#include "ui/DialogBase.h"
#include "ui/TextButton.h"

namespace pixtarn {
namespace {

/// The content is laid out in this box, which shrinks on a narrower screen.
constexpr Size kPage{1440, 2560};
constexpr float kMiddle = kPage.width / 2;

// Heights are measured upwards from the bottom of kPage, so larger values are nearer the top.
constexpr float kLogoTop = 2257;
constexpr Size kBlockSize{640, 400};
constexpr float kBlockY = 1655;
// The two centres lie 336 to either side of the middle. With blocks 640 wide, the left one ends at
// 704 and the right one begins at 736, which leaves a gap of 32.
constexpr float kBlackBlockX = 384;
constexpr float kColorBlockX = 1056;
// The three frames are centred, with 200 free on each side, and follow one another every 222: a
// height of 190 and a gap of 32. Moving one means moving the others to keep the rhythm.
constexpr Rect kContinueFrame{200, 950, 1040, 190};
constexpr Rect kLevelsFrame{200, 728, 1040, 190};
constexpr Rect kDailyFrame{200, 506, 1040, 190};
constexpr float kBottomRowY = 320;
// Puts the bottom buttons at 280, 720 and 1160.
constexpr float kBottomRowStep = 440;

constexpr Color kTextColor = ColorDef::getMainPageBtnTextColor();
constexpr Color kSubTitleColor{102, 102, 102};

struct Lettering {
    float fontSize;
    /// How much narrower than its block a block's title is.
    float titleMargin;
};

// A larger margin makes the title's column narrower, so that long titles break earlier: French
// gets 640 - 100 = 540, English 620. A language without its own case gets size 65 and the wide
// margin.
Lettering letteringOf(language::Index language) {
    switch (language) {
        case language::kSimplifiedChinese:
        case language::kTraditionalChinese:
            return {65, 20};
        case language::kEnglish:
            return {56, 20};
        case language::kSpanish:
            return {60, 100};
        case language::kFrench:
            return {72, 100};
        case language::kJapanese:
            return {60, 30};
        case language::kKorean:
            return {70, 20};
        default:
            return {65, 100};
    }
}

Ref<Label> createTitle(std::string_view key, float fontSize, Color color = kTextColor) {
    auto title = Label::create(getLocalString(key), fontSize, color);
    title->setBold(true);
    return title;
}

/// The look of a long button, without a tap area.
Node* addLongButton(Node& parent, const Rect& frame, const std::string& image, Ref<Label> title) {
    // The frame is in the parent's coordinates, while the title is placed in the button's own,
    // where the centre of a 1040 by 190 frame is (520, 95).
    Node* back = parent.addChild(createNineSlice(image, frame.size()), frame.center());
    back->addChild(std::move(title), frame.size().center());
    return back;
}

}  // namespace

void HelloWorld::addBackground() {
    Sprite* picture = addChild(createSprite("bg.jpg"), visibleOrigin() + visibleSize().center());
    // The picture is enlarged to fill a wider screen but never shrunk. The test keeps a picture
    // without a width from causing a division by zero.
    if (picture->width() > 0) picture->setScale(std::max(1.0f, visibleSize().width / picture->width()));
}

void HelloWorld::addContent() {
    mainLayer_ = addChild(Layer::createCentered(kPage), visibleSize().center());
    // Scaling the whole layer lets the code below use plain kPage units. A screen 1080 wide gives
    // 0.75; one wider than 1440 keeps the layout at full size in the centre.
    mainLayer_->setScale(std::min(1.0f, visibleSize().width / kPage.width));
    const Lettering lettering = letteringOf(AppParam::getInstance()->getLang());
    const float fontSize = lettering.fontSize;
    addLogo(fontSize);

    // Fixes only the column's width; the height of 0 sets no limit, so a title may take several
    // lines.
    const auto blockTitle = [&](std::string_view key) {
        auto title = createTitle(key, fontSize);
        title->setDimensions({kBlockSize.width - lettering.titleMargin, 0});
        title->setAlignment(TextAlign::Center);
        return title;
    };
    // This block is kept in a field because the first-visit hint takes its position from it.
    blackBlock_ = addBlock(kBlackBlockX, "block-icon-1.png", blockTitle("MAIN_PAGE_BLOCK_TITLE_BLACK"),
                           [this] { blackWhiteBtnClicked(); });
    addBlock(kColorBlockX, "block-icon-2.png", blockTitle("MAIN_PAGE_BLOCK_TITLE_Color"),
             [this] { colorBtnClicked(); });

    addContinueButton(fontSize);
    // The blue and the white version share one frame, and updateButtonBack shows exactly one of
    // them. The tap area belongs to mainLayer_ rather than to either version, so a single area
    // serves both.
    blueLevels_ = addLongButton(*mainLayer_, kLevelsFrame, "btn-back-blue.png",
                                createTitle("MAIN_PAGE_BUTTON_LEVELS", fontSize, kWhite));
    whiteLevels_ = addLongButton(*mainLayer_, kLevelsFrame, "btn-back-white.png",
                                 createTitle("MAIN_PAGE_BUTTON_LEVELS", fontSize));
    addTapArea(*mainLayer_, kLevelsFrame, [this] { gameLevelsBtnClicked(); });
    addLongButton(*mainLayer_, kDailyFrame, "btn-back-white.png", createTitle("MAIN_PAGE_BUTTON_DAILY", fontSize));
    addTapArea(*mainLayer_, kDailyFrame, [this] { dailyChallengeBtnClicked(); });

    const auto addBottomButton = [&](float x, std::string_view image, std::string_view key, Callback clicked) {
        auto button =
            createBottomButton(fontSize, getImagePathWidthName(image), getLocalString(key), std::move(clicked));
        mainLayer_->addChild(std::move(button), Point{x, kBottomRowY});
    };
    // moreAppBtnClicked is static and can be passed directly; the other handlers need `this`.
    addBottomButton(kMiddle - kBottomRowStep, "btn-more-app.png", "MAIN_PAGE_BOTTOM_BTN_RECOMMEND", moreAppBtnClicked);
    addBottomButton(kMiddle, "btn-ranking.png", "MAIN_PAGE_BOTTOM_BTN_Rank", [this] { rankingBtnClicked(); });
    addBottomButton(kMiddle + kBottomRowStep, "btn-menu.png", "MAIN_PAGE_BOTTOM_BTN_MENU",
                    [this] { menuBtnClicked(); });
}

void HelloWorld::addLogo(float fontSize) {
    Sprite* logo = mainLayer_->addChild(createSprite("logo.png"));
    logo->place(anchor::kTop, {kMiddle, kLogoTop});
    // Hangs 50 below the logo's lower edge, so it follows a logo of another height.
    mainLayer_->addChild(Label::create(getLocalString("MAIN_PAGE_SUB_TITLE"), fontSize, kSubTitleColor))
        ->place(anchor::kTop, {kMiddle, logo->boundingBox().y - 50});
}

Node* HelloWorld::addBlock(float x, const std::string& icon, Ref<Label> title, Callback clicked) {
    Node* block = mainLayer_->addChild(createNineSlice("block-back.png", kBlockSize), Point{x, kBlockY});
    Sprite* picture = block->addChild(createSprite(icon));
    picture->place(anchor::kTop, {kBlockSize.width / 2, kBlockSize.height - 70});
    // Centres the title halfway between the picture's lower edge and the bottom of the block. A
    // picture 200 high ends at 400 - 70 - 200 = 130, which puts the title at 65.
    block->addChild(std::move(title), Point{kBlockSize.width / 2, picture->boundingBox().y / 2});
    addTapArea(*block, std::move(clicked));
    return block;
}

void HelloWorld::addContinueButton(float fontSize) {
    constexpr Size kSize = kContinueFrame.size();
    constexpr float kNameFontSize = 30;
    // Everything inside is placed relative to this layer's lower left corner, so hiding
    // continueButton_ takes the background, title and name with it.
    continueButton_ = mainLayer_->addChild(Layer::create(kSize), kContinueFrame.origin());
    continueButton_->addChild(createNineSlice("btn-back-blue.png", {kSize.width, 178}), kSize.center());

    Label* title = continueButton_->addChild(createTitle("FOLDER_LIST_ITEM_CONTINUE_GAME", fontSize, kWhite));
    // The name is still empty here and is filled in by updateButtonBack, so room for two lines is
    // reserved by measuring a sample text.
    const Size nameBox{kSize.width, 2 * naturalTextSize("Easy Normal(35 - 40)", kNameFontSize).height};
    continueName_ = continueButton_->addChild(createBoxedLabel("", kNameFontSize, kWhite, nameBox));
    // Splits the free height equally above the title and below the name; the two meet in between.
    // A title 70 high and a name box of 80 leave 190 - 150 = 40, thus 20 at each end.
    const float gap = (kSize.height - title->height() - nameBox.height) / 2;
    title->place(anchor::kTop, {kSize.width / 2, kSize.height - gap});
    continueName_->place(anchor::kBottom, {kSize.width / 2, gap});
    addTapArea(*continueButton_, [this] { continueGame(); });
}

Ref<Layer> HelloWorld::createBottomButton(float fontSize, const std::string& imagePath, const std::string& title,
                                          Callback clicked) {
    auto picture = Sprite::create(imagePath);
    auto label = Label::create(title, fontSize, kTextColor);
    // The button is as wide as the wider of its two parts plus 50. The extra 32 in height becomes
    // the space between picture and label, since one is placed at the top and the other at the
    // bottom. Both must be measured before they are moved into the button.
    const Size size{std::max(label->width(), picture->width()) + 50, label->height() + picture->height() + 32};
    auto button = Layer::createCentered(size);
    button->addChild(std::move(picture))->place(anchor::kTop, {size.width / 2, size.height});
    button->addChild(std::move(label))->place(anchor::kBottom, {size.width / 2, 0});
    addTapArea(*button, std::move(clicked));
    return button;
}

void HelloWorld::showFirstTimeHintView() {
    constexpr Size kButtonSize{450, 200};
    constexpr float kPanelWidth = 2 * kButtonSize.width;
    constexpr float kPadding = 40;
    constexpr int kFontSize = 60;

    // Drops a hint that is still open, so that hintMask_ never loses track of an earlier one.
    removeHint();
    hintMask_ = addChild(DialogBase::createBase());
    // The block lies in the scaled mainLayer_ but the hint does not, so its box is needed in
    // screen coordinates.
    const Rect block = blackBlock_->screenBox();
    Sprite* arrow = hintMask_->addChild(createSprite("menu-arrow-up.png"));
    arrow->place(anchor::kTop, {block.center().x, block.y - 5});

    auto text = createBoxedLabel(getLocalString("MAIN_PAGE_FIRST_TIME_TEXT"), kFontSize,
                                 ColorDef::getHelpWindowTextColor(), {kPanelWidth - 2 * kPadding, 0}, TextAlign::Left);
    // Read before the text is moved into the panel. A text 300 high gives 300 + 80 + 200 = 580; it
    // then spans 220 to 520, which leaves 20 above the buttons.
    const float panelHeight = text->height() + 2 * kPadding + kButtonSize.height;
    Node* panel = hintMask_->addChild(createNineSlice("menu-back-down.png", {kPanelWidth, panelHeight}));
    // Places the panel's centre 310 to the right of the arrow, so its left edge starts 140 before
    // the arrow's right edge. The limit keeps the right edge on the screen: at a width of 1440 the
    // centre goes no further than 990.
    const float panelX = std::min(arrow->boundingBox().right() + 310, visibleSize().width - kPanelWidth / 2);
    panel->place(anchor::kTop, {panelX, arrow->boundingBox().y});
    panel->addChild(std::move(text))->place(anchor::kTop, {kPanelWidth / 2, panelHeight - kPadding - 20});

    const auto addButton = [&](float left, std::string_view key, Callback clicked) {
        auto button = TextButton::createButton(kButtonSize, getLocalString(key), ColorDef::getDialogTitleColor,
                                               ColorDef::getDialogBtnTextPressColor, kFontSize, std::move(clicked));
        panel->addChild(std::move(button))->place(anchor::kBottomLeft, {left, 0});
    };
    // The buttons stand side by side at 0 and 450 and together fill the panel's width of 900. OK
    // opens the black-and-white folders, while Cancel only removes the hint.
    addButton(0, "OK", [this] { firstTimeViewOKClicked(); });
    addButton(kButtonSize.width, "BTN_CANCEL", [this] { firstTimeViewCancelClicked(); });
}

}  // namespace pixtarn

/*
 * Builds the tutorial's pages, the row of dots that shows the current page, and the buttons that
 * leave it. A turned page calls didPageTurning, which moves the highlighted dot through
 * selectPage. The corner button, the play button on the last page and the back key all end in
 * skipBtnClicked, where mainPage_ decides between replacing the scene and going back.
 */
#include "library/home/FirstHelpScene.h"

#include "library/home/HelpPages.h"
#include "platform/scene/Runtime.h"
#include "platform/widgets/PageView.h"
#include "services/ColorDef.h"
#include "services/LocalizableUtil.h"
#include "ui/Image9SpriteButton.h"
#include "ui/TextButton.h"

namespace pixtarn {
namespace {

// Sets the number of dots and must equal the number of pages that viewDidLoad adds.
constexpr int kPageCount = 7;
constexpr float kDotSize = 27;
constexpr float kDotGap = 31;
constexpr float kDotY = 93.5f;
/// The plain dots are tagged from 1.
constexpr int kHighlightTag = 0;

}  // namespace

FirstHelpScene::FirstHelpScene(MainPageMaker mainPage) : SceneBase2(SceneSwitchTypeFade), mainPage_(mainPage) {
    viewDidLoad();
}

Ref<Scene> FirstHelpScene::createScene(MainPageMaker mainPage) {
    return Scene::create(std::make_shared<FirstHelpScene>(mainPage));
}

void FirstHelpScene::viewDidLoad() {
    const Label* header = addChild(createHeadLabel(getLocalString("MENU_TITLE_HELP")));
    pageView_ = addChild(PageView::create(visibleSize()));
    pageView_->onPageTurned([this] { didPageTurning(); });
    dots_ = addChild(createDiandian(kPageCount, 0));
    dots_->place(anchor::kBottom, {width() / 2, 70});
    addCornerButton();

    auto playButton = Image9SpriteButton::createButton({700, 160}, "frame-btn-back.png", "frame-btn-back.png",
                                                       getLocalString(isFirstRun() ? "PLAY" : "Done"),
                                                       ColorDef::getCommonBlueColor(), [this] { startPlayClicked(); });
    // The button will sit on the last page, but its height is taken from the dots, so they must be
    // placed first.
    playButton->place(anchor::kBottom, {width() / 2, dots_->position().y + dots_->height() + 280});

    const HelpPages pages(header->boundingBox().y - 100);
    // The order of this list is the order of swiping; createPage51 gives the sixth page.
    for (const auto& page : {pages.createPage1(), pages.createPage2(), pages.createPage3(), pages.createPage4(),
                             pages.createPage5(), pages.createPage51(), pages.createPage6(playButton)}) {
        pageView_->addPage(page);
    }
}

Ref<Label> FirstHelpScene::createHeadLabel(std::string text) {
    auto label = Label::create(std::move(text), 80, ColorDef::getCommonBlueColor());
    label->place(anchor::kTop, {visibleSize().width / 2, visibleSize().height - 130});
    return label;
}

// Dots are 58 apart, centred at 13.5, 71.5 and so on. No gap follows the last one, so seven dots
// are 7 * 58 - 31 = 375 wide.
Ref<Layer> FirstHelpScene::createDiandian(int count, int selected) {
    constexpr float kStep = kDotSize + kDotGap;
    auto dots = Layer::createCentered({static_cast<float>(count) * kStep - kDotGap, kDotSize});
    const auto addDot = [&](const std::string& image, int index, int tag) {
        Sprite* dot =
            dots->addChild(createSprite(image), Point{static_cast<float>(index) * kStep + kDotSize / 2, kDotY});
        dot->scaleToSize({kDotSize, kDotSize});
        dot->setTag(tag);
    };
    for (int index = 0; index < count; ++index) addDot("hint-disable-back.png", index, index + 1);
    // The highlight is an extra dot laid over a plain one and added last. Its tag 0 stays clear of
    // the plain dots' tags, which start at 1.
    addDot("hint-enable-back.png", selected, kHighlightTag);
    return dots;
}

void FirstHelpScene::addCornerButton() {
    auto button = TextButton::createButton(
        {300, 150}, getLocalString(isFirstRun() ? "HELP_SCENE_SKIP" : "Done"), ColorDef::getOldChallengeJingjuTexColor,
        ColorDef::getDialogBtnTextPressColor, 50, [this] { skipBtnClicked(); }, TextAlign::Right);
    addChild(std::move(button))->place(anchor::kTopRight, {width() - 40, height() - 5});
}

void FirstHelpScene::selectPage(int index) {
    // An index without a dot leaves the highlight where it is. Index 0 finds the highlight itself,
    // which also changes nothing.
    if (const Node* dot = dots_->childByTag(index)) dots_->childByTag(kHighlightTag)->setPosition(dot->position());
}

void FirstHelpScene::didPageTurning() {
    // Adding one turns the page's index, from 0, into the tag of its dot.
    selectPage(pageView_->currentPage() + 1);
}

void FirstHelpScene::skipBtnClicked() {
    navigate([this] {
        if (isFirstRun()) {
            // The main page is created only here, when the player leaves the tutorial, not while
            // the tutorial is being built.
            sceneStack().replaceScene(mainPage_(), transition::kSlowFade);
        } else {
            goback();
        }
    });
}

}  // namespace pixtarn

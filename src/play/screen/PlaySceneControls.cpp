/*
 * Turns taps on the header, the menu and the toolbar into actions on the board, the saved game or
 * another page. The direction buttons go to the board unchanged, while switching the toolbar or
 * its full-screen state leads to a new layout of the page. Apart from `realRestart`, the toolbar
 * handlers use the board without a null check, so they need a page that has been built.
 */
#include "play/board/BoardLayer.h"
#include "play/screen/PlayLayout.h"
#include "play/screen/PlayMode.h"
#include "play/screen/PlayRoutes.h"
#include "play/screen/PlayScene.h"
#include "play/screen/ZoomHelpLayer.h"
#include "play/toolbar/ToolbarLayer.h"
#include "services/AudioHelper.h"
#include "services/LocalizableUtil.h"
#include "services/SettingFactory.h"
#include "ui/Elements.h"

namespace pixtarn {

void PlayScene::mainHeaderDelegateMenu(Point anchor) {
    std::vector<KbMenuItem> items;
    const auto add = [&items](std::string_view titleKey, Callback chosen) {
        items.push_back(KbMenuItem::of(getLocalString(titleKey), std::move(chosen)));
    };
    // Copies the route into the callback, which runs later, when the player picks the item.
    const auto opens = [this](const PlayRoutes::SceneFactory& route) { return [this, route] { openPage(route); }; };

    const PlayRoutes& routes = PlayRoutes::current();
    add("ME", opens(routes.account));
    add("MENU_LIST_PAGE_TABLE_ITEM_SETTING", opens(routes.settings));
    add("NEW_GAME_DIALOG_RESTART", [this] {
        realRestart();
        showFullBig();
    });
    if (mode_->offersScoreRanking()) add("MENU_LIST_PAGE_TABLE_ITEM_RANKING", opens(routes.scoreRanking));
    add("MENU_TITLE_HELP", opens(routes.help));
    add("MENU_SWITCH_TOOLBAR_TEXT", [this] { toolbar_->realSwitchButtonClicked(); });
    addChild(MenuLayer::create(std::move(items), this, MenuTypeUp2Down, anchor));
}

void PlayScene::openPage(const std::function<Ref<Scene>()>& route) {
    // A route without a function is skipped, so its menu item does nothing.
    if (route) push(route);
}

void PlayScene::realRestart() {
    // Before the first frame there is neither board nor toolbar to reset.
    if (!board_) return;
    // An empty board is never saved, so the old game would come back if its file stayed.
    mode_->discardSavedGameOfPuzzle();
    board_->restartBoard();
    toolbar_->getHintState()->setNumber(GameProgress::kHintsPerGame);
    setErrors(0);
}

void PlayScene::toolbarSwitchBarClicked(ToolbarType next) {
    privateTbSwitchBarClicked(next);
    showAdvs();
}

void PlayScene::toolbarUndoClicked() {
    board_->undo();
}

void PlayScene::toolbarZoomOutClicked() {
    // The sound tells the player whether the board could still shrink.
    playSoundFile(board_->scaleSmall() ? "btn" : "invalid");
}

void PlayScene::toolbarZoomInClicked() {
    // The help appears once: the last line switches the setting off, and later zooms return here.
    if (!isSettingOn(setting::kFirstZoomInBoard)) return;
    const Rect freeStrip = layoutFor(toolbar_->toolbarType()).freeStrip(board_->boundingBox());
    addChild(ZoomHelpLayer::create(board_->getGlobalWorkBoardRect(), freeStrip));
    SettingFactory::instance()->setValueForKey(setting::kFirstZoomInBoard, 0);
}

void PlayScene::toolbarFullScreenClicked(int state) {
    playSoundFile("btn");
    // State 0 is stored as 1, any other state as 0. `layoutFor` reads this setting and not the
    // toolbar, so it must be stored before the page is laid out again below.
    SettingFactory::instance()->setValueForKey(setting::kFullScreenToolbarState, state == 0 ? 1 : 0);
    privateTbSwitchBarClicked(ToolbarTypeNormal);
}

void PlayScene::toolBarMove(DirectionType direction) {
    board_->toolBarMove(direction);
}

void PlayScene::toolBarBlockBegan(DirectionType direction) {
    board_->toolBarBlockBegan(direction);
}

void PlayScene::toolBarBlock(DirectionType direction) {
    board_->toolBarBlock(direction);
}

void PlayScene::toolBarBlockEnd(DirectionType direction) {
    board_->toolBarBlockEnd(direction);
}

void PlayScene::toolBarXBegan(DirectionType direction) {
    board_->toolBarXBegan(direction);
}

void PlayScene::toolBarX(DirectionType direction) {
    board_->toolBarX(direction);
}

void PlayScene::toolBarXEnd(DirectionType direction) {
    board_->toolBarXEnd(direction);
}

}  // namespace pixtarn

/*
 * Holds the colours of the game as compile-time constants, grouped roughly by the screen or widget
 * that uses them. Each getter is static and takes no arguments, which is what lets its address
 * serve as a plain colour function. Many getters return equal values but none refers to another,
 * so a change of shade has to be repeated in each getter that should follow it.
 */
#pragma once

#include "platform/render/Color.h"

namespace pixtarn {

/// The game's one colour theme. Each getter can also be handed to a widget as its colour function.
class ColorDef {
public:
    static constexpr Color getHelpWindowTextColor() { return {250, 250, 250}; }
    static constexpr Color getDialogTitleColor() { return {51, 51, 51}; }
    // The fourth number is the opacity. This mask and the next are both black and differ in
    // nothing but that: 60 dims lightly, 180 heavily.
    static constexpr Color getDialogMaskColor() { return {0, 0, 0, 60}; }
    static constexpr Color getDialogMaskColorBlack() { return {0, 0, 0, 180}; }
    static constexpr Color getDialogTextColor() { return {102, 102, 102}; }
    static constexpr Color getSplashBackColor() { return {245, 245, 245}; }
    static constexpr Color getMainPageHeaderBackColor() { return {226, 226, 226}; }
    // The same grey as the default scene background, but with opacity 0, so it is fully
    // transparent and changing the grey alone shows no difference.
    static constexpr Color getBoardBackColor() { return {245, 245, 245, 0}; }
    // The three cell highlights have to stay distinct from one another: blue for the selected
    // cell, pale grey for its block, orange for equal numbers.
    static constexpr Color getBoardCellCurSelectColor() { return {184, 207, 255}; }
    static constexpr Color getBoardCellSameBlockColor() { return {221, 224, 232}; }
    static constexpr Color getBoardCellSameNumColor() { return {250, 224, 192}; }
    static constexpr Color getSceneDefaultBackColor() { return {245, 245, 245}; }
    // Darker than the grid lines below, 51 against 153, so that the frame stands out from them.
    static constexpr Color getBoardFrameLineColor() { return {51, 51, 51}; }
    static constexpr Color getBoardGridLineColor() { return {153, 153, 153}; }
    // The four number colours tell the kinds of entry apart: dark grey for this one, blue for
    // filled, red for wrong and mid grey for notes.
    static constexpr Color getBoardNumLabelColorOrg() { return {51, 51, 51}; }
    static constexpr Color getBoardNumLabelColorFill() { return {79, 114, 220}; }
    static constexpr Color getBoardNumLabelColorWrong() { return {223, 79, 79}; }
    static constexpr Color getBoardNumLabelColorNote() { return {135, 135, 135}; }
    static constexpr Color getMainPageBtnTextColor() { return {51, 51, 51}; }
    static constexpr Color getMainPageBtnTextPressColor() { return {191, 191, 191}; }
    static constexpr Color getMainPageStatusTextColor() { return {153, 153, 153}; }
    static constexpr Color getSettingItemBackground() { return {236, 236, 236}; }
    static constexpr Color getMenuItemSeparatorColor() { return {213, 213, 213}; }
    static constexpr Color getMenuItemTextColor() { return {51, 51, 51}; }
    static constexpr Color getSettingItemForground() { return {255, 255, 255}; }
    static constexpr Color getSettingItemTextColor() { return {51, 51, 51}; }
    static constexpr Color getSettingItemDescColor() { return {153, 153, 153}; }
    static constexpr Color getSettingItemDescBackground() { return {245, 245, 245}; }
    static constexpr Color getSettingItemSeparatorColor() { return {213, 213, 213}; }
    static constexpr Color getHeaderTitleTextColor() { return {51, 51, 51}; }
    // Equal to the colour of filled numbers and of the old challenge date title, which hold their
    // own copies of it.
    static constexpr Color getCommonBlueColor() { return {79, 114, 220}; }
    static constexpr Color getNotifyLayerTextColor() { return {255, 255, 255}; }
    static constexpr Color getDialogBtnTextPressColor() { return {236, 236, 236}; }
    static constexpr Color getHintNumberLabelColor() { return {250, 250, 250}; }
    static constexpr Color getBlue9SpriteButtonTextColor() { return {250, 250, 250}; }
    static constexpr Color getGameResultTitleColor() { return {250, 250, 250}; }
    static constexpr Color getThemeDialogTitleColor() { return {51, 51, 51}; }
    static constexpr Color getThemeDialogTextColor() { return {51, 51, 51}; }
    static constexpr Color getThemeDialogSelectColor() { return {236, 236, 236}; }
    static constexpr Color getMeSceneLoginTextColor() { return {255, 255, 255}; }
    static constexpr Color getTextInputBackColor() { return {255, 255, 255}; }
    static constexpr Color getTextInputColor() { return {51, 51, 51}; }
    // Lighter than the typed text, 213 against 51, so that a placeholder is not taken for input.
    static constexpr Color getTextInputPlaceholderColor() { return {213, 213, 213}; }
    static constexpr Color getMeSceneHeadLevelTextColor() { return {245, 126, 33}; }
    static constexpr Color getMeSceneStatusTextColor() { return {255, 255, 255}; }
    static constexpr Color getMeSceneScoreTextColor() { return {51, 51, 51}; }
    static constexpr Color getOldChallengeDateTitleColor() { return {79, 114, 220}; }
    static constexpr Color getOldChallengeTextColor() { return {51, 51, 51}; }
    static constexpr Color getOldChallengeSelectTextColor() { return {255, 255, 255}; }
    static constexpr Color getOldChallengeJingjuTexColor() { return {153, 153, 153}; }
    static constexpr Color getKubrelChallengeBackColor() { return {124, 188, 255}; }
    static constexpr Color getKubrelChallengeTextColor() { return {56, 129, 245}; }
    static constexpr Color getKubrelChallengeCurTextColor() { return {255, 255, 255}; }
    static constexpr Color getKubrelChallengeLockextColor() { return {153, 153, 153}; }
    static constexpr Color getKubrelChallengeTimeTextColor() { return {255, 255, 255}; }
    // Close to the colour of the selected cell, {184, 207, 255}, but a little stronger.
    static constexpr Color getFillOkCellBlinkColor() { return {168, 196, 255}; }
};

}  // namespace pixtarn

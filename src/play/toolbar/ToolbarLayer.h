#pragma once

#include <array>

#include "play/toolbar/HintState.h"
#include "play/toolbar/KeyPad.h"
#include "play/toolbar/ToolbarDelegate.h"
#include "ui/LayerBase.h"

namespace pixtarn {

class ColorBar;
class ImageSwitchButton;
class StateButton;

/// The controls under the board, in three layouts, with a colour bar for colour puzzles. It holds the chosen tool and
/// colour for the board to read, and reports everything else to its delegate.
class ToolbarLayer : public LayerBase {
public:
    ToolbarLayer(const std::vector<Color>& palette, ToolbarDelegate* delegate);
    /// Shows no button until `setType`. Without a delegate the toolbar is only a picture.
    [[nodiscard]] static Ref<ToolbarLayer> createToolbar(const std::vector<Color>& palette, ToolbarDelegate* delegate);

    // Layout

    void setType(ToolbarType type, bool withUndoAndCheck);
    [[nodiscard]] ToolbarType toolbarType() const { return toolbarType_; }
    void hideAllToolbarButton();
    /// Asks the delegate for the next layout, and stores the outcome as the player's choice.
    void realSwitchButtonClicked();
    void setFullScreenState(bool on);

    /// The height of the strip at the top that the buttons and the colour bar take.
    [[nodiscard]] float getNormalTypeButtonHeight() const { return stripHeight_; }
    [[nodiscard]] float getMouseTypeButtonHeight() const { return stripHeight_; }
    /// That strip in the parent's coordinates, without its upper margin.
    [[nodiscard]] Rect getNormalTypeButtonArea() const;

    // Tool and colour

    /// Ignores a value that is no `ToolbarFillType`.
    void fillTypeButtonClicked(int tool);
    [[nodiscard]] ToolbarFillType fillType() const { return fillType_; }
    /// An empty palette changes nothing.
    void updateColorBar(const std::vector<Color>& palette);
    void selectColorBlockAt(int index);
    /// -1 after an index without a swatch was selected.
    [[nodiscard]] int selectedColorIndex() const { return selectedColorIndex_; }

    /// Hidden while hints are unlimited.
    [[nodiscard]] HintState* getHintState() const { return hintState_; }

    // Direction keys

    /// The repeat of the key that was pressed last.
    void startTimer(float delay, float interval);
    void stopTimer();
    void handlePositionMove(DirectionType direction);
    void handlePositionBlock(DirectionType direction);
    void handlePositionBlockEnd(DirectionType direction);
    void handlePositionX(DirectionType direction);
    void handlePositionXEnd(DirectionType direction);

private:
    struct Row {
        std::vector<Node*> buttons;
        std::optional<float> gap;  ///< Without one, the gaps between the buttons and at both ends are equal.
    };

    void addButtons();
    void addTool(ToolbarFillType tool, const std::string& picture, const std::string& selectedPicture);
    void addKeyPads();
    [[nodiscard]] Row rowFor(ToolbarType type, bool withUndoAndCheck) const;
    static void showRow(const Row& row, float y);
    void showKeyPads();

    void keyPressed(KeyPadKind pad, DirectionType direction);
    void keyReleased(KeyPadKind pad, DirectionType direction);
    void dirLongPressSchedule();

    template <typename... Args>
    void report(void (ToolbarDelegate::*operation)(Args...), Args... args) {
        if (delegate_) (delegate_->*operation)(args...);
    }

    ToolbarDelegate* delegate_;
    ToolbarType toolbarType_ = ToolbarTypeNormal;
    ToolbarFillType fillType_ = ToolbarFillTypeBlock;
    int selectedColorIndex_ = 0;
    std::optional<KeyPadKind> repeatKind_;
    DirectionType repeatDirection_ = DirectionTypeNone;
    float stripHeight_ = 0;

    Node* container_ = nullptr;
    ColorBar* colorBar_ = nullptr;
    std::array<StateButton*, 4> tools_{};  ///< By `ToolbarFillType`.
    ImageSwitchButton* fullScreenSwitch_ = nullptr;
    Node* zoomOut_ = nullptr;
    Node* hintAction_ = nullptr;
    Node* undo_ = nullptr;
    Node* check_ = nullptr;
    Node* layoutSwitch_ = nullptr;
    Node* smallFill_ = nullptr;
    Node* smallX_ = nullptr;
    std::array<Node*, 3> keyPads_{};  ///< Move, fill and X.
    HintState* hintState_ = nullptr;
};

}  // namespace pixtarn

/*
 * Builds every control of the toolbar once, in a container of fixed width that is scaled to the
 * screen, and then changes layout by hiding them and showing one row. The constructor leaves the
 * buttons hidden until `setType` picks a layout. Taps go out through `report` to the delegate,
 * which answers a layout switch by calling `setType`. The chosen tool and colour are kept here: in
 * the normal layout picking a colour also picks the fill tool, and picking another tool greys the
 * colour frame.
 */
#include "play/toolbar/ToolbarLayer.h"

#include "play/puzzle/WinCount.h"
#include "play/toolbar/ColorBar.h"
#include "services/AudioHelper.h"
#include "services/KbUserDefault.h"
#include "ui/ImageButton.h"
#include "ui/ImageSwitchButton.h"
#include "ui/StateButton.h"

namespace pixtarn {
namespace {

// Everything is laid out for this width and scaled down on a narrower screen.
constexpr float kFullWidth = 1440;
constexpr float kMargin = 15;

struct Heights {
    float bar;
    float strip;
};
constexpr Heights kBlackHeights{590, 165};
constexpr Heights kColorHeights{745, 320};

constexpr Size kButtonSize{150, 150};
constexpr Size kSmallButtonSize{120, 120};
constexpr float kUpperRowY = 575 - kButtonSize.height / 2 - kMargin;
constexpr float kLowerRowY = kButtonSize.height / 2;
// The pads stand 25 above the lower row and, being 400 high, end at 575.
constexpr float kKeyPadY = kButtonSize.height + 25;
constexpr float kKeyPadMargin = 10;
constexpr float kColorBarMargin = 60;
constexpr Point kBadgeOverlap{42, 42};
constexpr int kLayoutCount = 3;

}  // namespace

ToolbarLayer::ToolbarLayer(const std::vector<Color>& palette, ToolbarDelegate* delegate) : delegate_(delegate) {
    const Heights heights = palette.empty() ? kBlackHeights : kColorHeights;
    const Size fullSize{kFullWidth, heights.bar};
    // A screen 1080 wide gives 0.75, so the black bar of 590 becomes 442.5 high; from 1440 up the
    // scale stays 1.
    const float scale = std::min(visibleSize().width, kFullWidth) / kFullWidth;
    setContentSize(fullSize * scale);
    stripHeight_ = (heights.strip + kMargin) * scale;
    container_ = addChild(Layer::createCentered(fullSize), contentSize().center());
    container_->setScale(scale);

    addButtons();
    hintState_ = container_->addChild(HintState::createState());
    addKeyPads();
    hideAllToolbarButton();
    // Comes after the buttons, because it selects the first colour, which in the normal layout
    // also selects the fill tool.
    updateColorBar(palette);
}

Ref<ToolbarLayer> ToolbarLayer::createToolbar(const std::vector<Color>& palette, ToolbarDelegate* delegate) {
    return std::make_shared<ToolbarLayer>(palette, delegate);
}

void ToolbarLayer::addButtons() {
    const auto addButton = [this](Size size, const char* picture, const char* pressed, std::function<void()> onClick) {
        return container_->addChild(ImageButton::createButton(size, picture, pressed, std::move(onClick)));
    };

    fullScreenSwitch_ = container_->addChild(ImageSwitchButton::createButton(
        kButtonSize, {"tb-fullscreen-yes.png", "tb-fullscreen-no.png"},
        {"tb-fullscreen-yes-press.png", "tb-fullscreen-no-press.png"},
        [this](int state) { report(&ToolbarDelegate::toolbarFullScreenClicked, state); }));

    addTool(ToolbarFillTypeZoom, "tb-zoom-in.png", "tb-zoom-in-press.png");
    addTool(ToolbarFillTypeX, "tb-X-btn.png", "tb-X-btn-select.png");
    addTool(ToolbarFillTypeBlock, "tb-block.png", "tb-block-select.png");
    addTool(ToolbarFillTypeHint, "tb-hint-btn.png", "tb-hint-btn-select.png");

    zoomOut_ = addButton(kButtonSize, "tb-zoom-out.png", "tb-zoom-out-press.png",
                         [this] { report(&ToolbarDelegate::toolbarZoomOutClicked); });
    smallX_ = addButton(kSmallButtonSize, "tb-X-btn-small.png", "tb-X-btn-select-small.png",
                        [this] { handlePositionX(DirectionTypeInPlace); });
    smallFill_ = addButton(kSmallButtonSize, "tb-block-small.png", "tb-block-select-small.png",
                           [this] { handlePositionBlock(DirectionTypeInPlace); });
    // The hint button of the mouse and keyboard layouts. It reports each click, while the normal
    // layout has a hint tool that stays selected.
    hintAction_ = addButton(kButtonSize, "tb-hint-btn.png", "tb-hint-btn-select.png",
                            [this] { report(&ToolbarDelegate::toolbarHintClicked); });
    undo_ = addButton(kButtonSize, "tb-undo-btn.png", "tb-undo-btn-select.png",
                      [this] { report(&ToolbarDelegate::toolbarUndoClicked); });
    check_ = addButton(kButtonSize, "tb-check-btn.png", "tb-check-btn-select.png", [this] {
        playSoundFile("btn");
        report(&ToolbarDelegate::checkButtonClicked);
    });
    layoutSwitch_ = addButton(kButtonSize, "tb-switch-btn.png", "tb-switch-btn-select.png", [this] {
        playSoundFile("btn");
        realSwitchButtonClicked();
    });
}

void ToolbarLayer::addTool(ToolbarFillType tool, const std::string& picture, const std::string& selectedPicture) {
    tools_[tool] = container_->addChild(StateButton::createButton(tool, kButtonSize, picture, selectedPicture,
                                                                  [this](int id) { fillTypeButtonClicked(id); }));
}

void ToolbarLayer::setType(ToolbarType type, bool withUndoAndCheck) {
    toolbarType_ = type;
    hideAllToolbarButton();
    showRow(rowFor(type, withUndoAndCheck), type == ToolbarTypeKeyboard ? kLowerRowY : kUpperRowY);
    if (type == ToolbarTypeKeyboard) showKeyPads();
    // Needs `toolbarType_` to be set already: for another layout the call returns before it clears
    // the grey from the colour frame.
    if (type == ToolbarTypeNormal) fillTypeButtonClicked(ToolbarFillTypeBlock);

    // The badge is placed after the row, since `showRow` has just moved the button. It lands 75 -
    // 42 = 33 to the right of and above the button's position.
    const Node* hintButton = type == ToolbarTypeNormal ? tools_[ToolbarFillTypeHint] : hintAction_;
    hintState_->setPosition(hintButton->position() + kButtonSize.center() - kBadgeOverlap);
    hintState_->setVisible(wins::isPast2Puzzles());
}

void ToolbarLayer::hideAllToolbarButton() {
    // Spares the colour bar, which stays in every layout. Without a palette there is no bar, and
    // everything is hidden.
    for (const Ref<Node>& child : container_->children()) child->setVisible(child.get() == colorBar_);
}

// Lists the buttons from left to right. A row without a gap of its own is spread evenly by
// `showRow`.
ToolbarLayer::Row ToolbarLayer::rowFor(ToolbarType type, bool withUndoAndCheck) const {
    if (type == ToolbarTypeMouse) {
        if (withUndoAndCheck) return {{undo_, check_, hintAction_, layoutSwitch_}, 70};
        return {{hintAction_, layoutSwitch_}, 100};
    }
    if (type == ToolbarTypeKeyboard) {
        if (withUndoAndCheck) return {{layoutSwitch_, undo_, hintAction_, check_}, std::nullopt};
        return {{layoutSwitch_, hintAction_}, 300};
    }
    // Unpacks by index, so the names must follow the order of the `ToolbarFillType` values.
    const auto [fill, x, hint, zoomIn] = tools_;
    if (withUndoAndCheck) {
        return {{fullScreenSwitch_, zoomOut_, zoomIn, undo_, x, fill, hint, check_, layoutSwitch_}, std::nullopt};
    }
    return {{fullScreenSwitch_, zoomOut_, zoomIn, x, fill, hint, layoutSwitch_}, 50};
}

// Centres the row. Two buttons with a gap of 100 leave 1440 - 300 = 1140 free and start at (1140 -
// 100) / 2 = 520. Nine without a given gap leave 90, which makes ten spaces of 9, the outer
// margins included.
void ToolbarLayer::showRow(const Row& row, float y) {
    const auto count = static_cast<float>(row.buttons.size());
    const float freeWidth = kFullWidth - count * kButtonSize.width;
    const float gap = row.gap.value_or(freeWidth / (count + 1));
    float left = (freeWidth - gap * (count - 1)) / 2;
    for (Node* button : row.buttons) {
        button->setVisible(true);
        button->place(anchor::kLeft, {left, y});
        left += kButtonSize.width + gap;
    }
}

// The pads are 400 wide, so they cover 10 to 410, 520 to 920 and 1030 to 1430.
void ToolbarLayer::showKeyPads() {
    const auto [movePad, fillPad, xPad] = keyPads_;
    movePad->place(anchor::kBottomLeft, {kKeyPadMargin, kKeyPadY});
    fillPad->place(anchor::kBottom, {kFullWidth / 2, kKeyPadY});
    xPad->place(anchor::kBottomRight, {kFullWidth - kKeyPadMargin, kKeyPadY});
    smallFill_->setPosition(fillPad->boundingBox().center());
    smallX_->setPosition(xPad->boundingBox().center());
    for (Node* node : {movePad, fillPad, xPad, smallFill_, smallX_}) node->setVisible(true);
}

void ToolbarLayer::realSwitchButtonClicked() {
    if (delegate_) {
        delegate_->toolbarSwitchBarClicked(static_cast<ToolbarType>((toolbarType_ + 1) % kLayoutCount));
        // Saved after the delegate's call, because its `setType` is what changes `toolbarType_`.
        // If it does not switch, the current layout is saved again.
        KbUserDefault::saveInt(toolbarType_, setting::kPuzzleToolbarDefault);
    }
    // Selecting fill clears the grey in the normal layout, but the other two do not select a tool,
    // so a grey left by X, hint or zoom is cleared here.
    if (colorBar_) colorBar_->setFrameGrey(false);
}

void ToolbarLayer::setFullScreenState(bool on) {
    fullScreenSwitch_->setButtonIndex(on ? 1 : 0);
}

// The strip at the top of the bar, less the margin above it. At scale 1 the black bar gives a
// bottom edge 590 - 180 = 410 above the toolbar's own and a height of 165.
Rect ToolbarLayer::getNormalTypeButtonArea() const {
    return {position().x, position().y + height() - stripHeight_, width(), stripHeight_ - kMargin};
}

void ToolbarLayer::fillTypeButtonClicked(int tool) {
    if (tool < 0 || tool >= std::ssize(tools_)) return;
    for (StateButton* button : tools_) button->resetBtnStateToNormal();
    tools_[tool]->setBtnStateToSelect();
    fillType_ = static_cast<ToolbarFillType>(tool);

    // Outside the normal layout just the selection is recorded; frame, reward and zoom are left
    // alone.
    if (toolbarType_ != ToolbarTypeNormal) return;
    if (colorBar_) colorBar_->setFrameGrey(tool != ToolbarFillTypeBlock);
    if (tool == ToolbarFillTypeHint && hintState_->isVisible() && hintState_->getCurrentType() == HintStateTypeReward) {
        wins::showReward();
    }
    if (tool == ToolbarFillTypeZoom) report(&ToolbarDelegate::toolbarZoomInClicked);
}

// An empty palette leaves the present bar as it is. Otherwise a new bar replaces it, and the
// selection starts again at the first colour.
void ToolbarLayer::updateColorBar(const std::vector<Color>& palette) {
    if (palette.empty()) return;
    if (colorBar_) colorBar_->removeFromParent();
    colorBar_ = container_->addChild(std::make_shared<ColorBar>(kFullWidth - 2 * kColorBarMargin, palette,
                                                                [this](int index) { selectColorBlockAt(index); }),
                                     -1);
    colorBar_->place(anchor::kTopLeft, {kColorBarMargin, container_->height() - kMargin});
    selectColorBlockAt(0);
}

void ToolbarLayer::selectColorBlockAt(int index) {
    const bool exists = colorBar_ && colorBar_->moveFrameTo(index);
    // -1 stands for no colour, when the bar is missing or has no such swatch.
    selectedColorIndex_ = exists ? index : -1;
    if (exists && toolbarType_ == ToolbarTypeNormal) fillTypeButtonClicked(ToolbarFillTypeBlock);
}

}  // namespace pixtarn

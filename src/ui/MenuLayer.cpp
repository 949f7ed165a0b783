/*
 * Builds a mask and a panel of rows, and closes on the first tap on a row or beside them. The
 * constructor places the panel by type; a bottom sheet waits below the screen until `show` is
 * called. Both kinds of tap lead through `close`, which slides a sheet out first, to `finish`,
 * which runs the choice, tells the delegate and removes the menu. Rows refer to their items by
 * pointer, so `items_` must stay unchanged while the menu lives.
 */
#include "ui/MenuLayer.h"

#include "services/AudioHelper.h"
#include "services/ColorDef.h"
#include "services/Utility.h"
#include "ui/Elements.h"
#include "ui/Overlay.h"

namespace pixtarn {

namespace {

constexpr float kEdgePadding = 30;
constexpr float kTitleInset = 50;
constexpr float kLine = 3;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideEasing = 2.5f;

}  // namespace

struct MenuLayer::Style {
    float leastWidth;
    float fontSize = 60;
    float rowPadding = 103;
    const char* rowImage = "menu-item-normal-1.png";
    bool flushLeft = false;
};

// The wrapper is itself a callable, so `finish` always calls it. `chosen` must therefore not be
// empty, or the call throws `std::bad_function_call`.
KbMenuItem KbMenuItem::of(std::string title, std::function<void()> chosen) {
    return {std::move(title), [chosen = std::move(chosen)](const std::string&) { chosen(); }};
}

MenuLayer::MenuLayer(std::vector<KbMenuItem> items, MenuLayerDelegate* delegate, MenuType type, Point anchor)
    : items_(std::move(items)),
      delegate_(delegate),
      type_(type),
      mask_(addChild(ColorLayer::create(ColorDef::getDialogMaskColor()))) {
    setTag(ModalLayerTag);
    makeModal(*this);
    addTapArea(*this, [this] { close(nullptr); });

    switch (type) {
        case MenuTypePopup:
            addPanel({.leastWidth = 960});
            panel_->setPosition(contentSize().center());
            // Lets the rows fade in together with the panel.
            panel_->setCascadeOpacity(true);
            panel_->setOpacity(0);
            panel_->runAction(action::fadeIn(0.3f));
            break;
        case MenuTypeDown2Up:
            addPanel({.leastWidth = width(), .fontSize = 75, .rowPadding = 90});
            // The upper edge lies on the lower edge of the screen, which keeps the sheet out of
            // sight.
            panel_->place(anchor::kTop, {width() / 2, 0});
            break;
        case MenuTypeUp2Down:
            addPanel({.leastWidth = 580, .rowImage = "transparent1.png", .flushLeft = true});
            hangFrom(anchor);
            break;
    }
}

Ref<MenuLayer> MenuLayer::create(std::vector<KbMenuItem> items, MenuLayerDelegate* delegate, MenuType type,
                                 Point anchor) {
    // The check relies on the order of the enumerators. A value that matches no case in the
    // constructor would leave `panel_` null.
    if (type < MenuTypePopup || type > MenuTypeUp2Down) return nullptr;
    return std::make_shared<MenuLayer>(std::move(items), delegate, type, anchor);
}

// All rows share the width of the widest title and one height. With three rows of 173 the panel is
// 3 * 173 + 60 = 579 high; without items only the padding of 60 is left.
void MenuLayer::addPanel(const Style& style) {
    Rect row{0, kEdgePadding, style.leastWidth, 0};
    for (const KbMenuItem& item : items_) {
        const Size title = naturalTextSize(item.title, style.fontSize);
        row.width = std::max(row.width, title.width + 2 * kTitleInset);
        row.height = title.height + style.rowPadding;
    }
    const float panelHeight = static_cast<float>(items_.size()) * row.height + 2 * kEdgePadding;
    panel_ = addChild(createNineSlice("menu-back.png", {row.width, panelHeight}));
    if (type_ == MenuTypeDown2Up) addTapArea(*panel_);

    // Heights grow upwards, so the items are added in reverse: with rows of 173, the last of three
    // starts at 30, the next at 203 and the first at 376.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item, row.y += row.height) {
        if (item != items_.rbegin()) addSeparator(*panel_, {0, row.y, row.width, kLine});
        addRow(*item, row, style);
    }
}

void MenuLayer::addRow(const KbMenuItem& item, const Rect& frame, const Style& style) {
    Button* button = panel_->addChild(
        Button::create(getImagePathWidthName(style.rowImage), getImagePathWidthName("menu-item-press-1.png")),
        frame.center() + Point{0, kLine});
    // Shorter by the separator, and moved up by as much, so that the button stays clear of the
    // line along the lower edge of its row.
    button->scaleToSize({frame.width, frame.height - kLine});
    // The pointer outlives this call because it refers to an element of `items_`, not to a copy.
    button->onClick([this, &item] { close(&item); });

    const bool highlighted = item.highlight && type_ == MenuTypeDown2Up;
    const Color color = highlighted ? ColorDef::getCommonBlueColor() : ColorDef::getMenuItemTextColor();
    Label* title = panel_->addChild(Label::create(item.title, style.fontSize, color), frame.center());
    title->setBold(highlighted);
    if (style.flushLeft) title->place(anchor::kLeft, {kTitleInset, frame.center().y});
}

void MenuLayer::hangFrom(Point point) {
    Sprite* arrow = addChild(createSprite("menu-arrow.png"));
    arrow->place(anchor::kTop, point);
    const Rect box = arrow->boundingBox();
    // The panel starts at the arrow's lower edge and reaches 25 beyond its right side.
    panel_->place(anchor::kTopRight, {box.right() + 25, box.y});
}

// The other types are in place once constructed. The target is the panel's centre, so half its
// height brings the lower edge to the bottom of the screen.
void MenuLayer::show() {
    if (type_ != MenuTypeDown2Up) return;
    panel_->runAction(
        action::moveTo(kSlideSeconds, {width() / 2, panel_->height() / 2}, action::easeOut(kSlideEasing)));
}

void MenuLayer::close(const KbMenuItem* chosen) {
    // Further taps while the sheet slides out must not run a second choice.
    if (closing_) return;
    closing_ = true;
    if (chosen) playSoundFile("btn");
    if (type_ != MenuTypeDown2Up) return finish(chosen);

    mask_->setVisible(false);
    // The sheet may still be sliding in, and that movement would compete with the one out.
    panel_->stopAllActions();
    panel_->runAction(action::sequence({
        action::moveTo(kSlideSeconds, {width() / 2, -panel_->height() / 2}, action::easeIn(kSlideEasing)),
        action::call([this, chosen] { finish(chosen); }),
    }));
}

void MenuLayer::finish(const KbMenuItem* chosen) {
    // Removal comes last: it can release the menu, and with it `items_`, to which `chosen` points.
    // The callback and the delegate thus run while the menu is still attached.
    if (chosen && chosen->callback) chosen->callback(chosen->parameter);
    if (delegate_) delegate_->didMenuHideFinished(type_ == MenuTypeDown2Up ? chosen : nullptr);
    removeFromParent();
}

}  // namespace pixtarn

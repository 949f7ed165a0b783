/*
 * Lays out a settings row as a title band with an accessory image and, if the item has a
 * description to show, a strip below it. The child nodes are created once in the constructor, and
 * updateCellWithItem refits them to whichever item it is given. Since a cell can be reused for
 * another item, each update must set everything that depends on the item.
 */
#include "library/home/SettingCell.h"

#include "services/ColorDef.h"
#include "ui/Elements.h"

namespace pixtarn {
namespace {

constexpr float kTitleHeight = 200;
constexpr float kDescriptionHeight = 200;
constexpr float kMargin = 50;
constexpr float kLine = 4;
constexpr float kDescriptionFontSize = 45;
constexpr float kDescriptionGap = 10;

const char* accessoryImage(const SettingItem& item) {
    if (item.isAction) return "cell_arrow.png";
    return item.value != 0 ? "switch-open.png" : "switch-close.png";
}

}  // namespace

// Members are initialised in the order of their declaration, so descriptionStrip_ must stay
// declared before the two nodes that are added to it.
SettingCell::SettingCell()
    : background_(addChild(ColorLayer::create(ColorDef::getSettingItemForground()))),
      descriptionStrip_(addChild(ColorLayer::create(ColorDef::getSettingItemDescBackground()))),
      title_(addChild(Label::create("", 60, ColorDef::getSettingItemTextColor()))),
      accessory_(addChild(createSprite("switch-open.png"))),
      separator_(descriptionStrip_->addChild(ColorLayer::create(ColorDef::getSettingItemSeparatorColor()))),
      description_(
          descriptionStrip_->addChild(Label::create("", kDescriptionFontSize, ColorDef::getSettingItemDescColor()))),
      bottomSeparator_(addChild(ColorLayer::create(ColorDef::getSettingItemSeparatorColor()))) {}

Ref<SettingCell> SettingCell::createCell() {
    return std::make_shared<SettingCell>();
}

float SettingCell::heightFor(const SettingItem& item) {
    return kTitleHeight + (item.showsDescription() ? kDescriptionHeight : 0);
}

void SettingCell::updateCellWithItem(const SettingItem& item, float width) {
    setContentSize({width, heightFor(item)});
    background_->setContentSize({width, kTitleHeight});
    // The band sits at the top of the cell: with a description the cell is 400 high and the band
    // spans 200 to 400, without one it starts at 0.
    background_->setPosition({0, height() - kTitleHeight});
    bottomSeparator_->setContentSize({width, kLine});

    const float y = background_->boundingBox().center().y;
    showImage(*accessory_, accessoryImage(item));
    accessory_->place(anchor::kRight, {width - kMargin, y});
    title_->setText(item.title);
    // The accessory's image is set first because its width limits the title. A cell 1080 wide with
    // an accessory of 100 leaves 850.
    title_->setDimensions({width - 2 * kMargin - accessory_->width() - 30, 0});
    title_->place(anchor::kLeft, {kMargin, y});

    descriptionStrip_->setVisible(item.showsDescription());
    if (item.showsDescription()) showDescription(item.description, {width, kDescriptionHeight});
}

void SettingCell::showDescription(const std::string& text, Size strip) {
    descriptionStrip_->setContentSize(strip);
    separator_->setContentSize({strip.width, kLine});
    separator_->place(anchor::kLeft, {0, strip.height});

    // An earlier, longer description may have shrunk the font, so the full size is restored before
    // measuring.
    description_->setFontSize(kDescriptionFontSize);
    description_->setText(text);
    description_->setDimensions({strip.width - 2 * kMargin, 0});
    const float room = strip.height - kDescriptionGap;
    // Scales the font by how far the text overshoots: 250 high in a room of 190 gives 45 * 190 /
    // 250 = 34.2.
    if (description_->height() > room) description_->setFontSize(kDescriptionFontSize * room / description_->height());
    description_->place(anchor::kTopLeft, {kMargin, strip.height - kDescriptionGap});
}

}  // namespace pixtarn

#pragma once

#include "library/home/SettingItem.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/widgets/TableView.h"

namespace pixtarn {

/// Draws a row of the settings page: its title with a switch or an arrow, and any description in a strip below.
class SettingCell : public TableViewCell {
public:
    SettingCell();
    [[nodiscard]] static Ref<SettingCell> createCell();
    [[nodiscard]] static float heightFor(const SettingItem& item);

    void updateCellWithItem(const SettingItem& item, float width);

private:
    void showDescription(const std::string& text, Size strip);

    ColorLayer* background_;
    ColorLayer* descriptionStrip_;
    Label* title_;
    Sprite* accessory_;
    ColorLayer* separator_;
    Label* description_;
    ColorLayer* bottomSeparator_;
};

}  // namespace pixtarn

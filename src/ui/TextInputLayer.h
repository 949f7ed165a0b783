#pragma once

#include <string>

#include "platform/scene/Sprite.h"
#include "platform/widgets/EditBox.h"
#include "ui/LayerBase.h"

namespace pixtarn {

/// An edit box in the game's font size and colours.
[[nodiscard]] Ref<EditBox> createEditBox(Size size, const std::string& placeholder);

/// A one-line text field: a white strip with an icon on its left.
class TextInputLayer : public LayerBaseAnchor {
public:
    TextInputLayer(Size size, std::string iconImage, const std::string& placeholder);
    [[nodiscard]] static Ref<TextInputLayer> createInput(Size size, std::string iconImage,
                                                         const std::string& placeholder);

    [[nodiscard]] const std::string& getEditText() const { return editBox_->text(); }
    /// Null is ignored.
    void setEditDelegate(EditBoxDelegate* delegate);
    /// For passwords.
    void setMasked(bool masked) { editBox_->setMasked(masked); }
    [[nodiscard]] EditBox& editBox() const { return *editBox_; }
    void reloadTheme();

private:
    std::string iconImage_;
    ColorLayer* background_;
    Sprite* icon_;
    EditBox* editBox_;
};

}  // namespace pixtarn

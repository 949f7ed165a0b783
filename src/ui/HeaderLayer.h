#pragma once

#include <string>

#include "ui/Elements.h"
#include "ui/LayerBase.h"

namespace pixtarn {

/// The bar along the top of a page: a back button, a title, and an optional picture or text on the right.
/// A screen gets one from `SceneBase2::addHeader`.
class HeaderLayer : public LayerBase {
public:
    static constexpr float kHeight = 200;

    HeaderLayer();
    [[nodiscard]] static Ref<HeaderLayer> create();
    /// What is left of the screen under the bar.
    [[nodiscard]] static Size pageSize() { return {visibleSize().width, visibleSize().height - kHeight}; }

    [[nodiscard]] Label& titleLabel() const { return *titleLabel_; }
    [[nodiscard]] Button& backButton() const { return *backButton_; }

    /// The bar plays the click sound before it calls back.
    void enableRightButtonWith(const std::string& image, Callback clicked);
    void enableRightTextButtonWith(const std::string& text, Callback clicked);
    void disableRightButton();
    void disableRightTextButton();
    /// Where a drop-down menu hangs from the right button, in the parent's coordinates.
    [[nodiscard]] Point menuAnchor() const;

    void showBackground(bool shown) { background_->setVisible(shown); }

private:
    void showRightButton(Callback clicked);

    ColorLayer* background_;
    Button* backButton_;
    Label* titleLabel_;
    Button* rightButton_;
    Sprite* rightIcon_ = nullptr;
    Label* rightLabel_ = nullptr;
};

}  // namespace pixtarn

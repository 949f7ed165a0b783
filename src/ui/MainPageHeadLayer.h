#pragma once

#include <string>

#include "platform/scene/Label.h"
#include "ui/LayerBase.h"

namespace pixtarn {

/// Any other value gives a bar with the menu button alone.
enum MainPageHeaderType : int { MainPageHeaderTypeGoback };

class MainPageHeadLayerDelegate {
public:
    virtual void mainHeaderDelegateGoback() = 0;
    virtual void mainHeaderDelegatePlayerRank() = 0;
    /// `anchor` is where the menu should hang from, in the coordinates of the bar's parent.
    virtual void mainHeaderDelegateMenu(Point anchor) = 0;
    virtual void mainHeaderDelegateCheckError() = 0;

protected:
    ~MainPageHeadLayerDelegate() = default;
};

/// The play screen's bar: a back area with a status text, and the menu button. It shrinks on a narrow screen.
class MainPageHeadLayer : public LayerBase {
public:
    MainPageHeadLayer(MainPageHeaderType type, MainPageHeadLayerDelegate* delegate);
    [[nodiscard]] static Ref<MainPageHeadLayer> createHead(MainPageHeaderType type,
                                                           MainPageHeadLayerDelegate* delegate);

    void setLeftButtonLabel(std::string text);
    void showBackground(bool shown) { background_->setVisible(shown); }

    /// The two tap areas, in the bar's coordinates.
    [[nodiscard]] Rect getGobackBtnRect() const { return gobackRect_; }
    [[nodiscard]] Rect getMenuBtnRect() const { return menuRect_; }

    void menuBtnClicked();
    void rankBtnClicked();
    void checkBtnClicked();

private:
    void addBackArea();
    void addMenuButton();

    MainPageHeadLayerDelegate* delegate_;
    ColorLayer* background_;
    Layer* content_;
    Label* statusLabel_ = nullptr;
    Node* menuButton_ = nullptr;
    Rect gobackRect_;
    Rect menuRect_;
};

}  // namespace pixtarn

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Layer.h"

namespace pixtarn {

/// One choice of a menu.
struct KbMenuItem {
    std::string title;
    std::function<void(const std::string& parameter)> callback{};
    std::string parameter{};
    bool highlight = false;  ///< Only the bottom sheet shows it.

    /// A choice that needs no parameter.
    [[nodiscard]] static KbMenuItem of(std::string title, std::function<void()> chosen);
};

/// In the middle of the screen; a sheet that `show` slides up from the bottom; hanging from a point.
enum MenuType : int { MenuTypePopup, MenuTypeDown2Up, MenuTypeUp2Down };

class MenuLayerDelegate {
public:
    /// `item` is the choice made on a bottom sheet, and otherwise null. The back key closes a menu without this.
    virtual void didMenuHideFinished(const KbMenuItem* item) = 0;

protected:
    ~MenuLayerDelegate() = default;
};

/// A short list of choices over the screen, the first at the top. A tap anywhere closes it. Add it to the screen.
class MenuLayer : public Layer {
public:
    MenuLayer(std::vector<KbMenuItem> items, MenuLayerDelegate* delegate, MenuType type, Point anchor);
    /// Null for an unknown type.
    [[nodiscard]] static Ref<MenuLayer> create(std::vector<KbMenuItem> items, MenuLayerDelegate* delegate,
                                               MenuType type, Point anchor = {});

    void show();
    void hideSelfImediately() { finish(nullptr); }

private:
    struct Style;

    void addPanel(const Style& style);
    void addRow(const KbMenuItem& item, const Rect& frame, const Style& style);
    void hangFrom(Point point);
    void close(const KbMenuItem* chosen);
    void finish(const KbMenuItem* chosen);

    const std::vector<KbMenuItem> items_;
    MenuLayerDelegate* delegate_;
    MenuType type_;
    ColorLayer* mask_;
    Node* panel_ = nullptr;
    bool closing_ = false;
};

}  // namespace pixtarn

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/Window.h"

namespace pixtarn {

/// The game's window on the user's desktop. The visible area keeps its shape in it, between black bars.
class GameWindow {
public:
    /// Without a size the window is 3:4 and nearly as high as the desktop. Null, with the reason in `error`, when
    /// there is no display.
    [[nodiscard]] static std::unique_ptr<GameWindow> open(std::optional<Size> size, const SurfaceAttributes& attributes,
                                                          std::string& error);
    explicit GameWindow(std::unique_ptr<Window> window) : window_(std::move(window)) {}

    void show(const std::string& title, const std::string& iconPath);
    void minimize();
    void present(const DrawList& list);

    [[nodiscard]] Size pixelSize() const { return window_->pixelSize(); }
    /// Where the visible area lies, in pixels.
    [[nodiscard]] Rect viewport() const;
    /// From the coordinates of mouse events, which run down from the top and may be coarser than pixels.
    [[nodiscard]] Point toDesign(int x, int y) const;

    /// Turns typing on for a field, given in design units, or off.
    void setTextInput(const std::optional<Rect>& field);

private:
    [[nodiscard]] Transform designToWindow() const;

    std::unique_ptr<Window> window_;
    std::optional<Rect> textField_;
};

}  // namespace pixtarn

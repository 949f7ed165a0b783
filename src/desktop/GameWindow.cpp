/*
 * Opens the desktop window through SDL, draws into it and converts between its coordinates and the
 * game's design units. open() settles driver and hints, creates the window and returns null with a
 * reason when that fails; show() then dresses it and makes it visible. No layout is stored:
 * viewport() derives it from the current pixel size, and drawing, mouse positions and the text
 * field go through it, so they agree after a resize.
 */
#include "desktop/GameWindow.h"

#include <SDL.h>

#include "desktop/Letterbox.h"
#include "platform/scene/Screen.h"

namespace pixtarn {
namespace {

constexpr float kShareOfDesktopHeight = 0.9f;
constexpr int kSmallestWindow = 120;

/// Left to itself SDL would fall back to drawing off screen, and the game would run unseen.
std::string videoDrivers() {
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER"); chosen && *chosen) return chosen;
    std::string drivers;
    if (SDL_getenv("DISPLAY")) drivers = "x11";
    // With both variables set the list is "x11,wayland", and SDL tries the drivers in that order.
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// Whole quarters keep the shape at exactly 3:4. A usable area of 1920 by 1050 gives min(236.25,
// 640), so 236 and a window of 708 by 944. The preset 1920 by 1080 counts when SDL cannot report
// the area.
Size defaultSize() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float quarter = std::floor(
        std::min(static_cast<float>(desktop.h) * kShareOfDesktopHeight / 4, static_cast<float>(desktop.w) / 3));
    return {3 * quarter, 4 * quarter};
}

void setIcon(SDL_Window* window, const std::string& path) {
    auto icon = Image::load(path);
    if (!icon) return;
    // The surface borrows the icon's pixels, so the image must live until SDL has made its own
    // copy in SDL_SetWindowIcon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->row(0), icon->width(), icon->height(), 32,
                                                              icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(std::optional<Size> size, const SurfaceAttributes& attributes,
                                             std::string& error) {
    const std::string drivers = videoDrivers();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    // Keeps SDL from installing its own SIGINT and SIGTERM handlers, which StopSignals provides;
    // it must be set before SDL starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (drivers.empty() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = "there is no display to open a window on";
        return nullptr;
    }
    // defaultSize() is evaluated even when a size is given, and it asks SDL for the desktop, so
    // the video subsystem has to be running by now.
    auto window = Window::open(size.value_or(defaultSize()), attributes, error);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // The window holds it from here on.
    if (!window) {
        error = "cannot open a window: " + error;
        return nullptr;
    }
    return std::make_unique<GameWindow>(std::move(window));
}

void GameWindow::show(const std::string& title, const std::string& iconPath) {
    SDL_SetWindowTitle(window_->handle(), title.c_str());
    setIcon(window_->handle(), iconPath);
    SDL_SetWindowMinimumSize(window_->handle(), kSmallestWindow, kSmallestWindow);
    // SDL turns text input on by itself where there is no screen keyboard; here it stays off until
    // setTextInput() gets a field.
    SDL_StopTextInput();
    SDL_ShowWindow(window_->handle());
}

void GameWindow::minimize() {
    SDL_MinimizeWindow(window_->handle());
}

void GameWindow::present(const DrawList& list) {
    window_->draw(list, viewport());
    window_->present();
}

Rect GameWindow::viewport() const {
    return letterbox(pixelSize(), visibleSize());
}

// Goes from design units to pixels inside the viewport, then to window units with y turned over.
// With a window 960 units and 1920 pixels high, coarseness is 0.5: pixel row 0 lands on y 960,
// pixel row 1920 on y 0.
Transform GameWindow::designToWindow() const {
    int height = 1;
    SDL_GetWindowSize(window_->handle(), nullptr, &height);
    const float coarseness = static_cast<float>(height) / pixelSize().height;
    const Transform pixelsToWindow{coarseness, -coarseness, {0, static_cast<float>(height)}};
    const Rect area = viewport();
    const float scale = area.height / visibleSize().height;
    return pixelsToWindow * Transform{scale, scale, area.origin()};
}

// The added half aims at the middle of the window unit instead of its corner.
Point GameWindow::toDesign(int x, int y) const {
    return designToWindow().undo({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

// The new field is stored while it is compared with the old one, so repeating the same field does
// not restart the input method.
void GameWindow::setTextInput(const std::optional<Rect>& field) {
    if (field == std::exchange(textField_, field)) return;
    SDL_StopTextInput();
    if (!field) return;

    const Rect area = designToWindow().apply(*field);  // Upside down: its "top" is the smaller y.
    SDL_Rect candidatesAvoid{static_cast<int>(area.x), static_cast<int>(area.top()), static_cast<int>(area.width),
                             static_cast<int>(-area.height)};
    SDL_SetTextInputRect(&candidatesAvoid);
    SDL_StartTextInput();
}

}  // namespace pixtarn

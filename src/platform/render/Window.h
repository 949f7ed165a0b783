#pragma once

#include <memory>
#include <string>

#include "platform/render/DrawList.h"

struct SDL_Window;

namespace pixtarn {

class Renderer;

/// Bits per channel and buffer that the application asks of its drawing surface.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

/// A window with an OpenGL ES context. It opens hidden.
class Window {
    struct Key {};

public:
    /// Null, with the reason in `error`, when there is no display or no such context.
    [[nodiscard]] static std::unique_ptr<Window> open(Size size, const SurfaceAttributes& attributes,
                                                      std::string& error);
    explicit Window(Key);
    ~Window();

    /// Draws a frame into `viewport`, in pixels, with black around it. It is seen after `present`.
    void draw(const DrawList& list, const Rect& viewport);
    void present();
    /// Waits until the last frame is really drawn.
    void finish();
    [[nodiscard]] Image readPixels();

    [[nodiscard]] Size pixelSize() const;
    [[nodiscard]] SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace pixtarn

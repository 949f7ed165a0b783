/*
 * Opens a hidden SDL window with an OpenGL ES 3 context and passes its frames to the renderer. A
 * frame goes through `draw` and then `present`. Swapping leaves the back buffer undefined, so
 * pixels are to be read between the two.
 */
#include "platform/render/Window.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/render/Renderer.h"

namespace pixtarn {
namespace {

// SDL reads these when it creates the window and the context, so they must be set before both.
void requestSurface(const SurfaceAttributes& attributes) {
    const std::pair<SDL_GLattr, int> requests[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.red},
        {SDL_GL_GREEN_SIZE, attributes.green},
        {SDL_GL_BLUE_SIZE, attributes.blue},
        {SDL_GL_ALPHA_SIZE, attributes.alpha},
        {SDL_GL_DEPTH_SIZE, attributes.depth},
        {SDL_GL_STENCIL_SIZE, attributes.stencil},
        {SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0 ? 1 : 0},
        {SDL_GL_MULTISAMPLESAMPLES, attributes.samples},
    };
    for (const auto& [attribute, value] : requests) SDL_GL_SetAttribute(attribute, value);
}

}  // namespace

std::unique_ptr<Window> Window::open(Size size, const SurfaceAttributes& attributes, std::string& error) {
    // Copies the reason before the half-built window is destroyed, whose SDL calls could change
    // the error text.
    const auto failed = [&error](const char* reason) {
        error = reason;
        return nullptr;
    };
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // On failure no `Window` exists yet, so its destructor does not quit a subsystem that never
    // started. After this, each early return cleans up through the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failed(SDL_GetError());

    auto window = std::make_unique<Window>(Key{});
    requestSurface(attributes);
    window->window_ = SDL_CreateWindow(
        "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width), static_cast<int>(size.height),
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
    // Without a window the context stays null too, so this one check covers both failures.
    if (!window->context_) return failed(SDL_GetError());

    window->renderer_ = std::make_unique<Renderer>();
    if (!window->renderer_->isUsable()) return failed("the graphics driver refused the shaders");
    return window;
}

Window::Window(Key) {}

// The renderer goes after this body has run, when the context has already taken its GL objects
// along.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::draw(const DrawList& list, const Rect& viewport) {
    renderer_->draw(list, viewport);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

void Window::finish() {
    glFinish();
}

Image Window::readPixels() {
    const Size size = pixelSize();
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.row(0));
    // OpenGL delivers the bottom row first, so rows are swapped from the outside in. With an odd
    // height the middle row stays.
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.row(top), image.row(top + 1), image.row(bottom));
    }
    return image;
}

// On a high-DPI display this can be larger than the size given to `open`.
Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace pixtarn

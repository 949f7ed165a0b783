// A GL window like the game's with one rectangle in it: what the graphics driver alone costs in memory.

#include <unistd.h>

#include "platform/render/Window.h"

int main() {
    using namespace pixtarn;
    constexpr Rect kFrame{0, 0, 720, 1280};
    std::string error;
    const auto window = Window::open(kFrame.size(), {.depth = 24, .stencil = 8}, error);
    if (!window) return 1;

    DrawList list;
    list.reset(kFrame.size());
    list.addSolid(kFrame, kWhite);
    window->draw(list, kFrame);
    window->present();
    pause();
}

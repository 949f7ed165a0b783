#pragma once

#include "platform/render/Window.h"

namespace pixtarn {

/// What a host calls, on the main thread, over the life of a program. The scenes are gone before it is destroyed.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window opens.
    [[nodiscard]] virtual SurfaceAttributes surfaceAttributes() const = 0;
    /// Called once the `Runtime` exists; false ends the program.
    [[nodiscard]] virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace pixtarn

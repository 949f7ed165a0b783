#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/render/Geometry.h"
#include "platform/render/Image.h"
#include "support/TemporaryFolder.h"

namespace pixtarn {

/// A child process, killed with this object if it still runs.
class Process {
public:
    explicit Process(const std::vector<std::string>& arguments);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Sends the signal, if any, and waits for the end. Gives the exit code, or 128 plus the signal that killed it.
    int finish(int signal = 0);

private:
    pid_t id_ = 0;
};

/// An X server without a monitor, with a mouse and a keyboard that xdotool works. It sets DISPLAY.
/// Points are design units of a window that fills the screen.
class VirtualDesktop {
public:
    explicit VirtualDesktop(Size pixels);
    ~VirtualDesktop();

    void click(Point point) const;
    void pressKey(const std::string& name) const;

    [[nodiscard]] Image screenshot() const;

private:
    Size pixels_;
    TemporaryFolder folder_;
    std::optional<Process> server_;
};

}  // namespace pixtarn

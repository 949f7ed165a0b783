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

    [[nodiscard]] pid_t id() const { return id_; }
    /// Sends the signal, if any, and waits for the end. Gives the exit code, or 128 plus the signal that killed it.
    int finish(int signal = 0);

private:
    pid_t id_ = 0;
};

/// Starts the real game in English and without a sound card.
[[nodiscard]] std::vector<std::string> gameCommand(Size window, const std::string& dataFolder);

/// An X server without a monitor, with a mouse and a keyboard that xdotool works. It sets DISPLAY.
/// Points are design units of a window that fills the screen.
class VirtualDesktop {
public:
    explicit VirtualDesktop(Size pixels);
    ~VirtualDesktop();

    /// The xdotool commands of a click, to be chained with others.
    [[nodiscard]] std::vector<std::string> clickCommands(Point point) const;
    void click(Point point) const { xdotool(clickCommands(point)); }
    static void pressKey(const std::string& name) { xdotool({"key", name}); }

    [[nodiscard]] Image screenshot() const;

private:
    static void xdotool(std::vector<std::string> commands);

    Size pixels_;
    TemporaryFolder folder_;
    std::optional<Process> server_;
};

}  // namespace pixtarn

/*
 * Runs programs as child processes and, through them, a desktop without a monitor. VirtualDesktop
 * starts the X server as a Process, reads the display number from a pipe and puts it into DISPLAY,
 * so a game started afterwards inherits it. Clicks and keys go out through short-lived xdotool
 * processes, while pictures come straight from the frame buffer file in the temporary folder.
 */
#include "support/RealWindow.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/io/Files.h"
#include "platform/scene/Screen.h"

namespace pixtarn {

// The first argument names the program, so the list must not be empty. The pointers borrow the
// strings, and a null ends them as posix_spawnp() requires.
Process::Process(const std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    if (posix_spawnp(&id_, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
}

Process::~Process() {
    if (id_ != 0) finish(SIGKILL);
}

// Signal 0 delivers nothing, so the default merely waits. Clearing id_ keeps the destructor from
// killing a process that has been reaped already. A child ended by SIGKILL gives 128 + 9 = 137.
int Process::finish(int signal) {
    kill(id_, signal);
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> gameCommand(Size window, const std::string& dataFolder) {
    const std::string size = fmt::format("{}x{}", window.width, window.height);
    return {"env",
            "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=dummy",
            "LC_ALL=C",
            PIXTARN_PROGRAM,
            "--size",
            size,
            "--data",
            dataFolder};
}

VirtualDesktop::VirtualDesktop(Size pixels) : pixels_(pixels) {
    // The server takes a free display and writes its number into the pipe once it is ready.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                             fmt::format("{}x{}x24", pixels.width, pixels.height), "-fbdir",
                                             folder_.path(), "-nocursor", "-noreset", "-nolisten", "tcp"});
    // With this copy open, read() would never see the end of the pipe if the server died before
    // writing its number.
    close(ends[1]);
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", display.c_str(), 1);
}

VirtualDesktop::~VirtualDesktop() {
    server_->finish(SIGTERM);
}

void VirtualDesktop::xdotool(std::vector<std::string> commands) {
    commands.insert(commands.begin(), "xdotool");
    if (Process(commands).finish() != 0) throw std::runtime_error("xdotool failed");
}

std::vector<std::string> VirtualDesktop::clickCommands(Point point) const {
    // X counts pixels down from the top, hence the flip. With 2560 units on 1280 pixels, the point
    // (100, 200) lands at 50 from the left and 1280 - 100 = 1180 from the top.
    const Point pixel = point * (pixels_.height / visibleSize().height);
    return {"mousemove",
            fmt::format("{:.0f}", pixel.x),
            fmt::format("{:.0f}", pixels_.height - pixel.y),
            "click",
            "--delay",
            "0",
            "1"};
}

Image VirtualDesktop::screenshot() const {
    // The frame buffer is a window dump, which ends in the pixels: blue, green, red and a spare byte each.
    const std::string dump = files::readFile(folder_.path() + "Xvfb_screen0").value();
    Image image(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height));
    // Counting back from the end skips the dump's header, whatever its length. In a dump that is
    // too short the offset wraps around, and at() throws.
    const auto* bytes =
        reinterpret_cast<const std::uint8_t*>(&dump.at(dump.size() - 4 * image.width() * image.height()));
    for (Color* pixel = image.row(0); pixel != image.row(image.height()); ++pixel, bytes += 4) {
        *pixel = {bytes[2], bytes[1], bytes[0]};
    }
    return image;
}

}  // namespace pixtarn

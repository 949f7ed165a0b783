/*
 * Starts the game on the desktop and takes it down again. main() parses the options and either
 * prints the early answer or calls run(), which prepares the service address, assets, window, data
 * folder lock, paths and host functions in that order. play() then launches the application and
 * pumps events until the game ends. Failures on the way go through refuse(), which writes the
 * reason to stderr and hands back the exit code.
 */
#include <SDL.h>
#include <fmt/core.h>

#include "app/NativeEntry.h"
#include "desktop/DesktopHost.h"
#include "desktop/EventPump.h"
#include "desktop/Folders.h"
#include "desktop/Options.h"
#include "desktop/StopSignals.h"
#include "platform/io/Audio.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Language.h"
#include "platform/io/Log.h"
#include "platform/render/Text.h"
#include "server/Server.h"

namespace pixtarn {
namespace {

int refuse(std::string_view reason, int code = 1) {
    fmt::print(stderr, "pixtarn: {}\n", reason);
    return code;
}

/// Starts the built-in web service and sends the game's requests to it.
std::unique_ptr<server::Server> startLocalService(const std::string& resources) {
    std::string reason;
    auto service = server::Server::start(
        {.dataFolder = files::writablePath(), .filesFolder = resources + "/service-files"}, reason);
    // A failed start is not fatal: the game goes on with a null service.
    if (!service) logWarning("service", "the built-in service is off: " + reason);
    // Without one they go to a port that nobody serves, so that no stranger's server is sent the player's token.
    HttpClient::setServiceOverride(fmt::format("http://127.0.0.1:{}", service ? service->port() : 1));
    return service;
}

// The minimize callback keeps a reference to the window, so the window must outlive any call to
// it.
void installHost(GameWindow& window) {
    const LocaleLanguage locale = languageOfLocale(userLocaleName());
    setCurrentLanguage(locale.language);
    setTextLanguage(locale.hostName);
    Audio::setOutput(createMixerOutput());
    HostBridge::methods() = desktopHostMethods({
        .languageName = locale.hostName,
        .minimizeWindow = [&window] { window.minimize(); },
        .openUrl =
            [](const std::string& url) {
                if (SDL_OpenURL(url.c_str()) != 0) logWarning("host", "cannot open the store page");
            },
    });
}

// The window is shown only once the launch has succeeded. Locals go in reverse order, so the
// signal relay outlasts the runtime.
int play(Application& application, GameWindow& window) {
    const StopSignals stopSignals;
    Runtime runtime(window.pixelSize());
    if (!application.launch()) return refuse("the game did not start");
    window.show(runtime.windowTitle(), "image/default/icon.png");
    EventPump(window, runtime, application).run();
    return 0;
}

int run(const Options& options) {
    if (!HttpClient::setServiceOverride(options.serviceUrl)) return refuse("--service takes an http or https URL", 2);
    const auto resources = findResourceFolder();
    if (!resources) return refuse("the assets are missing: they belong in the folder \"assets\" beside the program");

    // From here on each way out of run() has to call nativeExit().
    Application& application = nativeInit();
    std::string error;
    const auto window = GameWindow::open(options.windowSize, application.surfaceAttributes(), error);
    // The lock is tried only with a window, so `error` holds the reason of whichever step failed.
    // It is held until run() returns.
    const auto lock = window ? DataFolderLock::acquire(options.dataFolder, error) : nullptr;
    if (!lock) {
        nativeExit();
        return refuse(error);
    }

    files::setAssetPath(*resources + "/assets");
    files::setWritablePath(options.dataFolder);
    // startLocalService() reads the writable path, which must be set by now. Being declared after
    // the lock, the service is destroyed before the lock is released.
    const auto service = options.serviceUrl.empty() ? startLocalService(*resources) : nullptr;
    installHost(*window);

    const int code = play(application, *window);
    nativeExit();
    Audio::setOutput(nullptr);
    return code;
}

}  // namespace
}  // namespace pixtarn

int main(int argc, char* argv[]) {
    using namespace pixtarn;
    const auto parsed = parseOptions(argc, argv);
    if (const auto* options = std::get_if<Options>(&parsed)) return run(*options);

    const auto& exit = *std::get_if<EarlyExit>(&parsed);
    // Help and version have code 0 and go to stdout; complaints go to stderr with the program's
    // name in front.
    if (exit.code != 0) return refuse(exit.message, exit.code);
    fmt::print("{}\n", exit.message);
    return 0;
}

/*
 * Starts the web service from the command line and keeps it running until a signal asks it to
 * stop. Defaults for both folders come from the program's place and the environment, and options
 * override them. The address, the proxy and the files folder are checked before the server starts,
 * and a failure there prints one line and ends with an error status. The stop signals have to be
 * blocked before Server::start(), and the main thread then waits for one of them.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "server/Connection.h"
#include "server/Server.h"
#include "server/Wire.h"

namespace {

namespace fs = std::filesystem;
using namespace pixtarn::server;

/// Beside the program in a build tree, under share/ in an installed one.
fs::path defaultFilesFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = programFolder / "service-files";
    // A program at /opt/game/bin/pixtarn-server with no folder beside it uses
    // /opt/game/share/pixtarn/service-files.
    return fs::is_directory(beside, error) ? beside : programFolder.parent_path() / "share/pixtarn/service-files";
}

fs::path defaultDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "pixtarn-server";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/pixtarn-server";
}

/// Reads "HOST:PORT", where an IPv6 host stands in brackets.
bool readAddress(const std::string& address, Options& options) {
    // The last colon, since an IPv6 host has colons of its own: "[::1]:8080" gives ::1 and 8080.
    const auto colon = address.rfind(':');
    if (colon == std::string::npos) return false;
    const auto port = parseInteger(address.substr(colon + 1), {0, 65535});
    std::string host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    // Also catches "[]:80", whose host is empty once the brackets are gone. The options are not
    // touched before this check has passed.
    if (!port || host.empty()) return false;
    options.host = host;
    options.port = *port;
    return true;
}

int fail(const std::string& reason) {
    fmt::print(stderr, "pixtarn-server: {}\n", reason);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options{.dataFolder = defaultDataFolder(), .filesFolder = defaultFilesFolder()};
    std::string address = "127.0.0.1:8080";

    CLI::App app("Pixtarn's web service: accounts, rankings, daily puzzles and packs.", "pixtarn-server");
    // Has to precede the options, since it applies to those added later; it makes the help show
    // their default values.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", address, "Where to listen; port 0 takes any free one")->type_name("HOST:PORT");
    app.add_option("--data", options.dataFolder, "Folder of the database")->type_name("DIR");
    app.add_option("--files", options.filesFolder, "Folder of the packs and daily puzzles")->type_name("DIR");
    std::string trustedProxy;
    app.add_option("--trusted-proxy", trustedProxy, "The proxy whose X-Forwarded-For names the client")
        ->type_name("ADDR");
    app.add_flag("--allow-test-calls", options.allowTestCalls, "Let anybody create sample players");
    // Returns from main() by itself after --help or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    if (!readAddress(address, options)) return fail(fmt::format("--listen takes HOST:PORT, not \"{}\"", address));
    if (!trustedProxy.empty()) {
        const auto proxy = normalAddress(trustedProxy);
        if (!proxy) return fail(fmt::format("--trusted-proxy takes an IP address, not \"{}\"", trustedProxy));
        options.trustedProxy = *proxy;
    }
    if (std::error_code error; !fs::is_directory(options.filesFolder, error)) {
        return fail(fmt::format("there is no files folder at {}", options.filesFolder));
    }

    // Blocked before any thread starts, so that only sigwait() receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Threads started later inherit this mask.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string reason;
    const auto server = Server::start(options, reason);
    if (!server) return fail(reason);
    // The port comes from the server, because with port 0 the typed one is not the one in use.
    fmt::print("Listening on http://{}:{}\n", address.substr(0, address.rfind(':')), server->port());
    // Output to a pipe is buffered, and a program waiting for this line would otherwise not see it
    // yet.
    std::fflush(stdout);

    int received = 0;
    // A signal that arrived during the start is still pending and ends the wait at once.
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

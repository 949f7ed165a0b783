#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace pixtarn::server {

struct Options {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Holds the database; created when it is missing.
    std::string dataFolder;
    /// The packs, the parameters and the pool of daily puzzles.
    std::string filesFolder;
    /// Lets the about page's test calls create sample players.
    bool allowTestCalls = false;
    /// The Unix time, whose local date is "today"; empty means the system clock. Called on the server's threads.
    std::function<std::time_t()> clock;
    /// For tests only: the weakest, quickest password hashes.
    bool cheapPasswordHashes = false;
};

/// The game's web service, answering on threads of its own for as long as this object lives.
class Server {
public:
    /// Returns a server that already accepts connections, or null with a one-line `reason`.
    [[nodiscard]] static std::unique_ptr<Server> start(const Options& options, std::string& reason);

    /// Stops at once: idle connections are closed, not waited for.
    virtual ~Server() = default;

    [[nodiscard]] virtual int port() const = 0;
};

}  // namespace pixtarn::server

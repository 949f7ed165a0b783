#pragma once

#include <ctime>
#include <functional>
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
    /// A proxy in front of the server, as an IP address in `normalAddress` form; empty for none. Only on requests
    /// from it is the client taken from "X-Forwarded-For".
    std::string trustedProxy;
    /// Lets the about page's test calls create sample players.
    bool allowTestCalls = false;
    /// The Unix time, whose local date is "today"; empty means the system clock. Called on the server's threads.
    std::function<std::time_t()> clock;
    /// For tests only: the weakest, quickest password hashes.
    bool cheapPasswordHashes = false;
};

}  // namespace pixtarn::server

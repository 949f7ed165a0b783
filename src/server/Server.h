#pragma once

#include <memory>
#include <string>

#include "server/Options.h"

namespace pixtarn::server {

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

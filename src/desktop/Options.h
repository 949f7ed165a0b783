#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/render/Geometry.h"

namespace pixtarn {

struct Options {
    std::optional<Size> windowSize;
    std::string dataFolder;
    std::string serviceUrl;  ///< Empty for the built-in service.
};

/// The program is to end without starting: with help or its version, or with a one-line complaint and a non-zero code.
struct EarlyExit {
    int code;
    std::string message;
};

[[nodiscard]] std::variant<Options, EarlyExit> parseOptions(int argc, const char* const* argv);

}  // namespace pixtarn

#pragma once

#include <fmt/core.h>

#include "platform/io/Log.h"

namespace pixtarn {

/// Formats a message and writes it to the platform log at error priority.
template <typename... Args>
void errorLog(fmt::format_string<Args...> format, Args&&... args) {
    logError("pixtarn", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pixtarn

#include "platform/io/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "platform/io/Immortal.h"

namespace pixtarn {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
    bool debug = false;
};

std::string_view nameOf(LogPriority priority) {
    switch (priority) {
        case LogPriority::Debug:
            return "debug";
        case LogPriority::Warning:
            return "warning";
        case LogPriority::Error:
            break;
    }
    return "error";
}

void write(LogPriority priority, std::string_view tag, std::string_view text) {
    auto& state = immortal<LogState>();
    std::lock_guard lock(state.mutex);
    if (state.sink) return state.sink(priority, tag, text);
    if (priority == LogPriority::Debug && !state.debug) return;

    std::string line;
    line.append(nameOf(priority)).append(": ").append(tag).append(": ").append(text);
    // Texts can hold names from files and archives, which must neither forge lines nor steer the terminal.
    for (char& byte : line) {
        if (static_cast<unsigned char>(byte) < ' ') byte = ' ';
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void logDebug(std::string_view tag, std::string_view text) {
    write(LogPriority::Debug, tag, text);
}

void logWarning(std::string_view tag, std::string_view text) {
    write(LogPriority::Warning, tag, text);
}

void logError(std::string_view tag, std::string_view text) {
    write(LogPriority::Error, tag, text);
}

void setDebugLogging(bool enabled) {
    auto& state = immortal<LogState>();
    std::lock_guard lock(state.mutex);
    state.debug = enabled;
}

LogSink setLogSink(LogSink sink) {
    auto& state = immortal<LogState>();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.sink, std::move(sink));
}

}  // namespace pixtarn

#pragma once

#include <functional>
#include <string_view>

/// The platform log: one line for each message, on stderr. Usable from any thread.
namespace pixtarn {

enum class LogPriority { Debug, Warning, Error };

void logDebug(std::string_view tag, std::string_view text);
void logWarning(std::string_view tag, std::string_view text);
void logError(std::string_view tag, std::string_view text);

/// Debug lines reach stderr only when this is on. It is off at first.
void setDebugLogging(bool enabled);

/// Takes the place of stderr and sees every line, debug lines included. Calls never overlap; a sink must not log.
using LogSink = std::function<void(LogPriority priority, std::string_view tag, std::string_view text)>;

/// Returns the sink that was set before. An empty sink means stderr.
LogSink setLogSink(LogSink sink);

}  // namespace pixtarn

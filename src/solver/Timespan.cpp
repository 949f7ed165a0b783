/*
 * Measures the time between successive calls on the monotonic steady clock, so that a change of
 * the system time cannot distort it.
 */
#include "solver/Timespan.h"

#include <utility>

#include <fmt/core.h>

#include "solver/Logger.h"

namespace pixtarn::solver {

double Timespan::Peek(bool log) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - std::exchange(start_, now)).count();
    if (log) Logger::get().logStr(fmt::format("{} s", seconds));
    return seconds;
}

}  // namespace pixtarn::solver

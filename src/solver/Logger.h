#pragma once

#include <span>
#include <string_view>

#include "solver/Line.h"

namespace pixtarn::solver {

/// Where the solver's notes go. It discards them all; it is the place for a breakpoint or a print when debugging.
class Logger {
public:
    static Logger& get() {
        static Logger logger;
        return logger;
    }

    void logSeparator() {}
    void logRound(int /*round*/) {}
    void logStr(std::string_view /*text*/) {}
    void logRow(std::string_view /*text*/, int /*number*/) {}
    void logSolve(std::span<const Group> /*groups*/, std::span<const CellMask> /*cells*/, int /*line*/) {}

private:
    Logger() = default;
};

}  // namespace pixtarn::solver

#pragma once

#include <atomic>

namespace pixtarn::solver {

/// The solver's process-wide switches.
struct EngineParam {
    /// `Puzzle::Solve` reads its file as black-and-white, not as colour.
    static inline std::atomic<bool> black = false;

    /// Rows and columns share what they know around every line, not only once in a sweep.
    static inline std::atomic<bool> extra_moves = false;
};

}  // namespace pixtarn::solver

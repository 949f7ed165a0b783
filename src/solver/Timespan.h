#pragma once

#include <chrono>

namespace pixtarn::solver {

/// A stopwatch that starts when it is made.
class Timespan {
public:
    /// The seconds since the start, which then becomes now. With `log` they go to the logger too.
    double Peek(bool log = false);

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace pixtarn::solver

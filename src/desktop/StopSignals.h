#pragma once

#include <thread>

namespace pixtarn {

/// While it lives, SIGINT and SIGTERM reach the event pump as a request to quit, and wake it.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    std::thread relay_;
};

}  // namespace pixtarn

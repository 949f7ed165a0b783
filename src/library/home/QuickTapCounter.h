#pragma once

#include <cstdint>

namespace pixtarn {

/// Recognises five taps in a row, each in the same clock second as the one before it or in the next.
class QuickTapCounter {
public:
    /// True for the fifth tap, after which the count starts again.
    [[nodiscard]] bool tap(std::int64_t second) {
        count_ = second - lastTap_ > 1 ? 1 : count_ + 1;
        lastTap_ = second;
        if (count_ < kTapsNeeded) return false;
        count_ = 0;
        return true;
    }

private:
    static constexpr int kTapsNeeded = 5;

    std::int64_t lastTap_ = 0;
    int count_ = 0;
};

}  // namespace pixtarn

#pragma once

#include <string>

#include "platform/io/Value.h"

namespace pixtarn {

inline constexpr int kHttpOk = 200;

/// Whoever starts HTTP tasks gets their answers through this, on the main thread.
class ExtendHttpProtocolDelegate {
public:
    virtual ~ExtendHttpProtocolDelegate() = default;

    /// `status` is the HTTP status code, 0 when no answer came. `data` is empty when the request failed.
    virtual void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                        const Value& userData) = 0;
    /// The task layer does not report progress.
    virtual void didNotifyPercent(float /*percent*/) {}
};

/// Status 200 with a non-empty body: the only kind of answer that is worth reading.
[[nodiscard]] inline bool isReadableAnswer(int status, const std::string& data) {
    return status == kHttpOk && !data.empty();
}

}  // namespace pixtarn

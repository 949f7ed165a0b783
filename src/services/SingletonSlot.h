#pragma once

#include <memory>

#include "platform/io/Immortal.h"

namespace pixtarn {

/// Holds the one object of a service from its first use until it is released.
template <typename Service>
class SingletonSlot {
public:
    static Service* get() {
        if (!slot()) slot() = std::make_unique<Service>();
        return slot().get();
    }

    /// Null when the service does not exist.
    static Service* peek() { return slot().get(); }

    static void release() { slot().reset(); }

private:
    static std::unique_ptr<Service>& slot() { return immortal<std::unique_ptr<Service>>(); }
};

}  // namespace pixtarn

#pragma once

#include <string>

#include "platform/scene/Layer.h"

namespace pixtarn {

/// A long notice that scrolls and stays until it is tapped.
class InforNotifyLayer1 : public Layer {
public:
    explicit InforNotifyLayer1(const std::string& text);
    [[nodiscard]] static Ref<InforNotifyLayer1> create(const std::string& text);

    virtual void exitDialogByBackKey() { removeFromParent(); }
};

}  // namespace pixtarn

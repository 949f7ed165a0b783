#pragma once

#include "platform/scene/Layer.h"
#include "ui/Overlay.h"

namespace pixtarn {

/// A dark mask over the whole screen that takes every touch. It has no tag, so the back key passes it by.
class DialogBase : public Layer {
public:
    DialogBase();
    [[nodiscard]] static Ref<DialogBase> createBase();

protected:
    [[nodiscard]] ColorLayer& mask() const { return *mask_; }

private:
    ColorLayer* mask_;
};

}  // namespace pixtarn

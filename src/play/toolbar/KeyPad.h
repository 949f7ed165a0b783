#pragma once

#include "platform/scene/Layer.h"
#include "play/toolbar/ToolbarTypes.h"

namespace pixtarn {

enum class KeyPadKind { Move, Fill, X };

/// Four direction keys in a cross.
class KeyPad : public Layer {
public:
    static constexpr float kSide = 400;
    using KeyHandler = std::function<void(DirectionType)>;

    /// A key counts as released wherever the finger lifts.
    KeyPad(KeyPadKind kind, KeyHandler onPress, KeyHandler onRelease);

private:
    KeyHandler onPress_;
    KeyHandler onRelease_;
};

}  // namespace pixtarn

#pragma once

#include <string>

#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "ui/Overlay.h"

namespace pixtarn {

/// The toast: a short text that fades in, stays a moment and fades out. It takes no touches. A screen that shows many
/// keeps one as a child; it is made at `ToastLayerZOrder`.
class InforNotifyLayer : public Layer {
public:
    InforNotifyLayer();
    [[nodiscard]] static Ref<InforNotifyLayer> create();

    /// A toast of its own in the middle of the running scene.
    static void showText(const std::string& text);
    /// Replaces what this toast shows. `center` is in the parent's coordinates.
    void showText(const std::string& text, Point center, bool removeWhenDone = false);
    void reloadTheme();

private:
    NineSliceSprite* back_;
    Label* label_;
    float widthLimit_;
};

}  // namespace pixtarn

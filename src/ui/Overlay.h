#pragma once

#include "platform/scene/Node.h"

namespace pixtarn {

/// Carried by the dialogs, notices and menus that the back key closes.
inline constexpr int ModalLayerTag = 543336;
inline constexpr int ModalLayerZOrder = 50;
inline constexpr int ToastLayerZOrder = 40;

/// Lifts a layer above its screen and keeps every touch from what lies behind it.
void makeModal(Node& layer);

}  // namespace pixtarn

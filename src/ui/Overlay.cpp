/*
 * Covers a screen with a layer; the tag for the back key is set separately by the caller.
 */
#include "ui/Overlay.h"

namespace pixtarn {

void makeModal(Node& layer) {
    layer.setZOrder(ModalLayerZOrder);
    layer.setTouchListener({});
}

}  // namespace pixtarn

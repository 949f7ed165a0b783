/*
 * Adds the mask as the first child and then makes the layer modal through makeModal.
 */
#include "ui/DialogBase.h"

#include "services/ColorDef.h"

namespace pixtarn {

DialogBase::DialogBase() : mask_(addChild(ColorLayer::create(ColorDef::getDialogMaskColorBlack()))) {
    makeModal(*this);
}

Ref<DialogBase> DialogBase::createBase() {
    return std::make_shared<DialogBase>();
}

}  // namespace pixtarn

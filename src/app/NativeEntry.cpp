/*
 * Holds the one application object in a static slot that `nativeInit` fills and `nativeExit`
 * empties.
 */
#include "app/NativeEntry.h"

#include <memory>

#include "app/GameApplication.h"
#include "platform/io/Log.h"

namespace pixtarn {
namespace {

std::unique_ptr<Application>& ownerSlot() {
    static std::unique_ptr<Application> application;
    return application;
}

}  // namespace

Application& nativeInit() {
    logDebug("main", "creating the application");
    // The new object is complete before the assignment destroys the old one, whose destructor
    // releases the services.
    ownerSlot() = std::make_unique<GameApplication>();
    return *ownerSlot();
}

void nativeExit() {
    ownerSlot().reset();
}

}  // namespace pixtarn

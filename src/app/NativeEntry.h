#pragma once

#include "platform/scene/Application.h"

/// The host's way into the game.
namespace pixtarn {

/// Creates the application object, destroying an earlier one. It lives until the next call or `nativeExit`.
Application& nativeInit();
/// Destroys the application object, which releases every service.
void nativeExit();

}  // namespace pixtarn

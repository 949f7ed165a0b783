#pragma once

#include <string>

namespace pixtarn {

class Json;

/// Copies what the web service says about the recommended app into the settings. A member that is missing, or no text,
/// leaves its setting alone.
void storeMoreAppParameters(const Json& answer);

/// The store id of the recommended app, or the game's own while the service has named none.
[[nodiscard]] std::string recommendedAppId();

}  // namespace pixtarn

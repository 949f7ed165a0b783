#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Driver.h"

namespace pixtarn {

/// One picture of the gallery. `stage` gets a fresh driver with the services prepared, and leaves on the screen what
/// the picture is to show.
struct Shot {
    std::string name;
    std::function<void(Driver&)> stage;
};

/// Puts the shots of one area into the gallery, as "<area>-<name>.png". Each area has its own source file with one of
/// these at namespace scope:
///
///     const ShotArea kShots("ui", {{"buttons", showButtons}, {"toast", showToast}});
class ShotArea {
public:
    ShotArea(const std::string& area, std::vector<Shot> shots);

    /// Of all areas, by their full names.
    [[nodiscard]] static std::vector<Shot> allShots();
};

}  // namespace pixtarn

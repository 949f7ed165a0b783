#pragma once

#include <string>
#include <vector>

#include "support/Driver.h"

namespace pixtarn {

/// The texts on the screen that run off its sides, outgrow their box or run into each other. Where a dialog or menu
/// is open, only its own texts count.
[[nodiscard]] std::vector<std::string> textFaults(const Driver& driver);

}  // namespace pixtarn

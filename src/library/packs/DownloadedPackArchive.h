#pragma once

#include <string_view>

namespace pixtarn {

/// Deciphers a downloaded pack and unzips it into the puzzle folder, by way of the temporary folder, where nothing is
/// left behind. After a failure the files that were already extracted stay.
[[nodiscard]] bool installPackArchive(std::string_view download);

}  // namespace pixtarn

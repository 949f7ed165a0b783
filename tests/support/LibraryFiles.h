#pragma once

#include <stdexcept>
#include <string>

#include "platform/io/PropertyList.h"
#include "services/KbFileUtil.h"
#include "services/ResourceStartupLoad.h"
#include "services/Utility.h"
#include "support/Driver.h"

// Puts puzzles where the library's screens look for them.

namespace pixtarn {

/// A collection entry of five rows and six columns.
inline constexpr const char* kSampleEntry = "frame;5;6;6,1 1,1 1,1 1,6;5,1 1,1 1,1 1,1 1,5;/hhh/A==";

[[nodiscard]] inline ValueArray sampleEntries(int count) {
    return ValueArray(count, kSampleEntry);
}

/// The text of a collection file, a stage file or a pack list.
[[nodiscard]] inline std::string dataFileText(ValueArray entries, int level = 2) {
    return plist::serialize(ValueMap{{"data", std::move(entries)}, {"level", std::to_string(level)}});
}

/// Creates the folders above it too.
inline void putFile(const std::string& path, std::string_view content) {
    KbFileUtil::createDirectory(Utility::deleteLastComponent(path));
    if (!KbFileUtil::writeToFile(content, path)) throw std::runtime_error("cannot write " + path);
}

/// Unpacks the game's own puzzles as a first launch does. The target "puzzles" must have been built.
inline void unpackPuzzles(Driver& driver) {
    ResourceStartupLoad::getInstance()->startLoad();
    ResourceStartupLoad::getInstance()->waitForWorkers();
    driver.frame();
}

}  // namespace pixtarn

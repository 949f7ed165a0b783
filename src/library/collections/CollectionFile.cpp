/*
 * Reads a collection's entries and level from a property list, and picks the record and the size
 * out of a single entry.
 */
#include "library/collections/CollectionFile.h"

#include <fmt/core.h>

#include "platform/io/PropertyList.h"
#include "services/Utility.h"

namespace pixtarn {

CollectionFile CollectionFile::read(const std::string& path) {
    CollectionFile file;
    if (const auto dictionary = plist::readDictionary(path)) {
        for (const Value& entry : valueForKey(*dictionary, "data").asArray()) file.entries.push_back(entry.asString());
        file.level = valueForKey(*dictionary, "level").asInt();
    }
    return file;
}

std::string_view recordOf(std::string_view entry) {
    const size_t nameEnd = entry.find(';');
    return nameEnd == std::string_view::npos ? std::string_view() : entry.substr(nameEnd + 1);
}

// The record holds rows before columns, so the two are swapped: "house;10;15;..." gives "15 x 10".
// An entry without ";" has an empty record and ends as nothing.
std::optional<std::string> sizeTextOf(std::string_view entry) {
    const auto fields = Utility::splitViews(recordOf(entry), ";");
    if (fields.size() < 2) return std::nullopt;
    return fmt::format("{} x {}", fields[1], fields[0]);
}

}  // namespace pixtarn

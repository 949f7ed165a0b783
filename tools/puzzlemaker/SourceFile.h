#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pixtarn::maker {

/// Where something stands in the sources.
struct Place {
    std::string file;
    int line = 0;
};

/// A fault in the sources, worded as a compiler would: "file:line: error: what".
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, std::string_view what);
};

struct SourceLine {
    Place place;
    std::vector<std::string> words;  ///< None on a blank line.
};

/// The lines of a source file without its comments, which are the lines whose first word is "#".
/// A file that cannot be read is a fault of the place that asks for it.
[[nodiscard]] std::vector<SourceLine> readSource(const std::filesystem::path& file, const Place& askedAt);

/// The number that the whole text spells.
[[nodiscard]] std::optional<unsigned> parseNumber(std::string_view text, int base = 10);

}  // namespace pixtarn::maker

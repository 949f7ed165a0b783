/*
 * Splits source text into words that keep their file and line number, so that a fault found later
 * can still name its place.
 */
#include "puzzlemaker/SourceFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace pixtarn::maker {

SourceError::SourceError(const Place& place, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: error: {}", place.file, place.line, what)) {}

std::vector<SourceLine> readSource(const std::filesystem::path& file, const Place& askedAt) {
    std::ifstream input(file);
    if (!input) throw SourceError(askedAt, "cannot read " + file.string());

    std::vector<SourceLine> lines;
    int number = 0;
    for (std::string text; std::getline(input, text);) {
        // Counted before comments are dropped, so numbers match the file as an editor shows it.
        SourceLine line{{file.string(), ++number}};
        std::istringstream words(text);
        for (std::string word; words >> word;) line.words.push_back(word);
        // Blank lines are kept, and the test for them must come first because front() needs a
        // word. Only a separate "#" marks a comment: "# red" is dropped, "#red" stays.
        if (line.words.empty() || line.words.front() != "#") lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<unsigned> parseNumber(std::string_view text, int base) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // Without the end check "12x" would pass as 12. Empty text, a sign and a number too large for
    // unsigned also give nullopt.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace pixtarn::maker

#include "solver/ConfigReaders.h"

#include "services/Utility.h"
#include "solver/Puzzle.h"

namespace pixtarn::solver {
namespace {

using Texts = std::vector<std::string>;

Texts textsOf(const ValueMap& dictionary, std::string_view key) {
    Texts texts;
    for (const Value& entry : valueForKey(dictionary, key).asArray()) texts.push_back(entry.asString());
    return texts;
}

std::vector<Clue> readBlackClues(std::string_view field) {
    std::vector<Clue> clues;
    for (const auto& line : Utility::split(field, ",")) {
        Clue& clue = clues.emplace_back();
        for (const auto& number : Utility::split(line, " ")) clue.push_back({leadingInt(number), 1});
    }
    return clues;
}

bool readPalette(const Texts& palette, Config& config) {
    config.colors = {kWhite};
    for (const auto& text : palette) {
        const auto color = Puzzle::ParseColor(text);
        if (!color) return false;
        config.colors.push_back(*color);
    }
    config.colorCount = static_cast<int>(config.colors.size());
    return !palette.empty();
}

/// Fills each of `clues` that has a line. False for a colour that the configuration does not list.
bool readColorClues(const Texts& lines, const Config& config, std::vector<Clue>& clues) {
    for (std::size_t line = 0; line < std::min(lines.size(), clues.size()); ++line) {
        const Texts numbers = Utility::split(lines[line], " ");
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
            // The palette follows the background in the colour list, so -1 names the background.
            const int paletteIndex = leadingInt(numbers[i + 1]);
            if (paletteIndex < -1 || paletteIndex >= config.colorCount - 1) return false;
            clues[line].push_back({leadingInt(numbers[i]), config.indexOfColor(config.colors[paletteIndex + 1])});
        }
    }
    return true;
}

std::optional<Config> readColorConfig(int rows, int cols, const Texts& palette, const Texts& rowLines,
                                      const Texts& colLines) {
    Config config{.rows = rows, .cols = cols};
    if (!config.hasValidSize() || !readPalette(palette, config)) return std::nullopt;
    config.rowGroups.resize(rows);
    config.colGroups.resize(cols);
    if (!readColorClues(rowLines, config, config.rowGroups)) return std::nullopt;
    if (!readColorClues(colLines, config, config.colGroups)) return std::nullopt;
    config.createMissingGrids();
    return config;
}

}  // namespace

std::optional<Config> readPuzzleConfigFromDictionary(const ValueMap& dictionary) {
    const Texts rowLines = textsOf(dictionary, "r");
    const Texts colLines = textsOf(dictionary, "c");
    return readColorConfig(static_cast<int>(rowLines.size()), static_cast<int>(colLines.size()),
                           textsOf(dictionary, "o"), rowLines, colLines);
}

std::optional<Config> readBlackPuzzleConfigFromString(std::string_view text) {
    const Texts fields = Utility::split(text, ";");
    if (fields.size() < 5) return std::nullopt;
    Config config{.rows = leadingInt(fields[1]),
                  .cols = leadingInt(fields[2]),
                  .colorCount = 2,
                  .colors = {kWhite, kBlack},
                  .rowGroups = readBlackClues(fields[3]),
                  .colGroups = readBlackClues(fields[4])};
    if (!config.isWellFormed()) return std::nullopt;
    return config;
}

std::optional<Config> readColorPuzzleConfigFromString(std::string_view text) {
    const Texts fields = Utility::split(text, ";");
    if (fields.size() < 6) return std::nullopt;
    return readColorConfig(leadingInt(fields[1]), leadingInt(fields[2]), Utility::split(fields[3], " "),
                           Utility::split(fields[4], ","), Utility::split(fields[5], ","));
}

}  // namespace pixtarn::solver

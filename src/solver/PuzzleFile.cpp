// The puzzle file readers of `Puzzle`. No count in a file reserves memory: lists grow only as their entries arrive.

#include <charconv>
#include <fstream>

#include "solver/Puzzle.h"

namespace pixtarn::solver {
namespace {

// The black-and-white reader puts this at index 1, the colour that all its groups get.
constexpr Rgb kFillColor{0, 255, 0};

template <typename Number>
bool parseWhole(std::string_view text, Number& number, int base) {
    // Parsing stops at the first character that does not belong, so the end has to be compared
    // too: "12x" yields 12 but is refused. Empty text and numbers out of range are refused through
    // the error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc{} && end == text.data() + text.size();
}

bool readInt(std::istream& in, int& number) {
    std::string token;
    // Taking a whole token first matters: reading a number straight from the stream would accept
    // the 12 of "12x" and leave the x for the next read.
    return in >> token && parseWhole(token, number, 10);
}

bool readCount(std::istream& in, int& count) {
    return readInt(in, count) && count >= 0;
}

/// Reads the size and the clues. `readColor` takes what follows a group's length and gives its colour index.
bool readClues(std::istream& in, Config& config, const std::function<bool(int&)>& readColor) {
    if (!readInt(in, config.rows) || !readInt(in, config.cols) || !config.hasValidSize()) return false;
    for (int line = 0; line < config.rows + config.cols; ++line) {
        Clue& clue = (line < config.rows ? config.rowGroups : config.colGroups).emplace_back();
        int groupCount = 0;
        if (!readCount(in, groupCount)) return false;
        while (std::ssize(clue) < groupCount) {
            Group& group = clue.emplace_back();
            if (!readInt(in, group.count) || !readColor(group.color)) return false;
        }
    }
    return true;
}

}  // namespace

bool Puzzle::ReadBlack(const std::string& path) {
    std::ifstream file(path);
    // A file that cannot be opened fails at its first token. The name is set afterwards because
    // the stream reader resets the whole object.
    if (!ReadBlack(file)) return false;
    state_.name = path;
    return true;
}

bool Puzzle::ReadColored(const std::string& path) {
    std::ifstream file(path);
    if (!ReadColored(file)) return false;
    state_.name = path;
    return true;
}

bool Puzzle::ReadBlack(std::istream& in) {
    *this = {};
    Config config{.colorCount = 2, .colors = {kWhite, kFillColor}};
    return ReadGroupInfoBlack(in, config) && load(config);
}

bool Puzzle::ReadColored(std::istream& in) {
    *this = {};
    Config config;
    return ReadColorsFromStream(in, config) && ReadGroupInfoColored(in, config) && load(config);
}

bool Puzzle::ReadColorsFromStream(std::istream& in, Config& config) {
    int count = 0;
    if (!readCount(in, count)) return false;
    // White takes index 0 as the background, so a file with 3 colours has them at 1 to 3 and a
    // `colorCount` of 4.
    config.colors = {kWhite};
    for (int i = 0; i < count; ++i) {
        std::string token;
        const auto color = in >> token ? ParseColor(token) : std::nullopt;
        if (!color) return false;
        config.colors.push_back(*color);
    }
    config.colorCount = static_cast<int>(config.colors.size());
    return true;
}

bool Puzzle::ReadGroupInfoBlack(std::istream& in, Config& config) {
    return readClues(in, config, [](int& color) {
        color = 1;
        return true;
    });
}

bool Puzzle::ReadGroupInfoColored(std::istream& in, Config& config) {
    return readClues(in, config, [&](int& color) {
        int red = 0;
        int green = 0;
        int blue = 0;
        if (!readInt(in, red) || !readInt(in, green) || !readInt(in, blue)) return false;
        const Rgb rgb{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                      static_cast<std::uint8_t>(blue)};
        // A channel outside 0 to 255 changes when narrowed, as 300 becomes 44, so the comparison
        // keeps it from being looked up as another colour. All three numbers are consumed either
        // way, which leaves the stream at the next group.
        const bool inRange = rgb.red == red && rgb.green == green && rgb.blue == blue;
        color = inRange ? config.indexOfColor(rgb) : 0;
        return true;
    });
}

std::optional<Rgb> Puzzle::ParseColor(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return kBlack;
    Rgb color;
    // The length check above guarantees two digits at each offset, and two hexadecimal digits
    // always fit a byte: "#ff8000" gives 255, 128 and 0.
    const auto channel = [text](std::size_t at, std::uint8_t& value) {
        return parseWhole(text.substr(at, 2), value, 16);
    };
    if (!channel(1, color.red) || !channel(3, color.green) || !channel(5, color.blue)) return std::nullopt;
    return color;
}

}  // namespace pixtarn::solver

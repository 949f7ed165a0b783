/*
 * Turns the lines of a drawing file into pictures, stopping with a `SourceError` at the first
 * fault. Lines without words separate the drawings; a block holds a name line, perhaps a palette
 * line that starts with "=", then the rows. A string of letters links the steps: a letter's
 * position in it is its ink number, so the palette has to be read before the rows. Fairness is
 * tested last, on cells already known to be well formed.
 */
#include "puzzlemaker/Drawings.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "puzzlemaker/Fairness.h"

namespace pixtarn::maker {
namespace {

using Lines = std::span<const SourceLine>;

std::string parseName(const SourceLine& line) {
    if (line.words.size() != 2 || line.words[0] != ":" ||
        line.words[1].find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") != std::string::npos) {
        throw SourceError(line.place, "a drawing starts with \": name\", the name in lower case");
    }
    return line.words[1];
}

/// Fills the palette and returns the characters of the inks, the blank's first.
std::string parsePalette(const SourceLine& line, std::vector<Rgb>& palette) {
    // The dot holds position 0, which is `kBlank`, so no colour can take it as its letter.
    std::string letters = ".";
    for (const std::string& word : std::span(line.words).subspan(1)) {
        // Eight characters are a letter, a colon and six hex digits. The size is tested first
        // because `word[1]` and `substr(2)` rely on it.
        const auto hex = word.size() == 8 && word[1] == ':' ? parseNumber(word.substr(2), 16) : std::nullopt;
        if (!hex) throw SourceError(line.place, fmt::format("\"{}\" is no colour like \"r:e53935\"", word));
        if (*hex == 0xffffff) throw SourceError(line.place, "pure white is the background");
        if (letters.find(word[0]) != std::string::npos) {
            throw SourceError(line.place, fmt::format("the letter '{}' is taken", word[0]));
        }
        letters += word[0];
        // The casts keep the low byte: e53935 shifts to e5, e539 and e53935, stored as e5, 39 and
        // 35. Letter and colour are added together, so that ink k stays palette entry k - 1.
        palette.push_back({static_cast<std::uint8_t>(*hex >> 16), static_cast<std::uint8_t>(*hex >> 8),
                           static_cast<std::uint8_t>(*hex)});
    }
    if (palette.size() < 2 || palette.size() > kMaxColours) {
        throw SourceError(line.place, fmt::format("a palette has 2 to {} colours", kMaxColours));
    }
    return letters;
}

Cells parseRows(Lines rows, const std::string& letters) {
    const std::size_t width = rows.front().words.front().size();
    return Cells::generate(static_cast<int>(rows.size()), static_cast<int>(width), [&](int row, int col) {
        const SourceLine& line = rows[row];
        // Cells are generated from left to right, so a short row is caught at column 0, before a
        // later column is read from it.
        if (line.words.size() != 1 || line.words[0].size() != width) {
            throw SourceError(line.place, fmt::format("expected a row of {} cells", width));
        }
        const std::size_t ink = letters.find(line.words[0][col]);
        if (ink == std::string::npos) {
            throw SourceError(line.place, fmt::format("'{}' is none of \"{}\"", line.words[0][col], letters));
        }
        return static_cast<Ink>(ink);
    });
}

Picture parseDrawing(Lines lines) {
    const Place& head = lines.front().place;
    Picture picture{parseName(lines.front())};
    Lines rows = lines.subspan(1);
    // Without a palette line the drawing is black-and-white: X is ink 1 and the palette stays
    // empty.
    std::string letters = ".X";
    if (!rows.empty() && rows.front().words.front() == "=") {
        letters = parsePalette(rows.front(), picture.palette);
        if (const auto alike = tooAlike(picture.palette)) throw SourceError(rows.front().place, *alike);
        rows = rows.subspan(1);
    }
    if (rows.empty()) throw SourceError(head, "the drawing has no rows");
    picture.cells = parseRows(rows, letters);

    // Starts at 1 because a drawing may do without blanks, but not without one of its inks.
    for (std::size_t ink = 1; ink < letters.size(); ++ink) {
        if (std::ranges::count(picture.cells.values, ink) == 0) {
            throw SourceError(head, fmt::format("the drawing never uses '{}'", letters[ink]));
        }
    }
    if (const auto open = undecidedCells(picture.cells); !open.empty()) {
        // Each row of cells came from one line, so the cell's row also indexes `rows`. The column
        // is reported counting from 1.
        throw SourceError(rows[open.front().row].place,
                          fmt::format("\"{}\" is ambiguous: line logic leaves {} cells open, the first in column {}",
                                      picture.name, open.size(), open.front().col + 1));
    }
    return picture;
}

}  // namespace

std::vector<Picture> parseDrawings(const std::vector<SourceLine>& lines) {
    const auto isBlank = [](const SourceLine& line) { return line.words.empty(); };
    std::vector<Picture> pictures;
    auto first = std::find_if_not(lines.begin(), lines.end(), isBlank);
    while (first != lines.end()) {
        const auto last = std::find_if(first, lines.end(), isBlank);
        // Both ends skip blank lines, so a block has at least one line and `parseDrawing` may read
        // its front.
        pictures.push_back(parseDrawing({first, last}));
        first = std::find_if_not(last, lines.end(), isBlank);
    }
    return pictures;
}

}  // namespace pixtarn::maker

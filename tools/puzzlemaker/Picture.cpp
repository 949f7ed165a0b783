/*
 * Derives the clues from a picture's cells and writes both, with the size and any palette, as one
 * line of text. Columns are handled by transposing the cells and treating them as rows. Semicolons
 * part the fields, commas the clue lines and spaces the numbers.
 */
#include "puzzlemaker/Picture.h"

#include <fmt/format.h>
#include <sodium.h>

namespace pixtarn::maker {
namespace {

std::string clueText(const std::vector<Run>& runs, bool colour) {
    // An empty text would vanish when the record is split.
    if (runs.empty()) return colour ? "0 0" : "0";
    std::vector<int> numbers;
    for (const Run& run : runs) {
        numbers.push_back(run.length);
        // Colour clues are pairs of length and palette index: a run of 3 in ink 2 reads "3 1".
        if (colour) numbers.push_back(run.ink - 1);
    }
    return fmt::to_string(fmt::join(numbers, " "));
}

std::string cluesText(const Cells& cells, bool colour) {
    std::vector<std::string> lines;
    for (const auto& runs : runsOfRows(cells)) lines.push_back(clueText(runs, colour));
    return fmt::to_string(fmt::join(lines, ","));
}

std::string paletteField(const std::vector<Rgb>& palette) {
    std::vector<std::string> colours;
    colours.reserve(palette.size());
    for (const Rgb& c : palette) colours.push_back(hexText(c));
    // The field brings its own semicolon, so a black-and-white record has no palette field at all.
    return colours.empty() ? "" : fmt::format("{};", fmt::join(colours, " "));
}

std::vector<unsigned char> packed(const Cells& cells, std::size_t bitsPerCell) {
    std::vector<unsigned char> bytes((cells.values.size() * bitsPerCell + 7) / 8);
    std::size_t bit = 0;
    for (const Ink ink : cells.values) {
        // Fills bytes from the high bit, with no padding between rows: 1, 0, 1 at one bit each
        // gives a0. `bitsPerCell` must divide 8, and an ink must fit in it, or it would spill into
        // its neighbour.
        bytes[bit / 8] |= ink << (8 - bitsPerCell - bit % 8);
        bit += bitsPerCell;
    }
    return bytes;
}

std::string base64(const std::vector<unsigned char>& bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts the terminating zero, which is dropped here.
    text.pop_back();
    return text;
}

}  // namespace

std::vector<std::vector<Run>> runsOfRows(const Cells& cells) {
    std::vector<std::vector<Run>> lines(cells.rows);
    for (int row = 0; row < cells.rows; ++row) {
        for (int col = 0; col < cells.cols; ++col) {
            const Ink ink = cells.at(row, col);
            if (ink == kBlank) continue;
            // A change of ink starts a new run even without a blank between: 0 1 1 2 gives lengths
            // 2 and 1.
            if (col == 0 || cells.at(row, col - 1) != ink) lines[row].push_back({0, ink});
            ++lines[row].back().length;
        }
    }
    return lines;
}

std::size_t longestClue(const Cells& cells) {
    std::size_t longest = 0;
    for (const Cells& lines : {cells, cells.transposed()}) {
        for (const auto& runs : runsOfRows(lines)) longest = std::max(longest, runs.size());
    }
    return longest;
}

// One black-and-white row of 1, 0, 1 becomes "1;3;1 1;1,0,1;oA==". Colour cells take four bits,
// enough for inks up to `kMaxColours`.
std::string recordOf(const Picture& picture) {
    const Cells& cells = picture.cells;
    const bool colour = picture.isColour();
    return fmt::format("{};{};{}{};{};{}", cells.rows, cells.cols, paletteField(picture.palette),
                       cluesText(cells, colour), cluesText(cells.transposed(), colour),
                       base64(packed(cells, colour ? 4 : 1)));
}

}  // namespace pixtarn::maker

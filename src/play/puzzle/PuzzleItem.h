#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "services/GameLevel.h"

namespace pixtarn {

enum PuzzleType : int { PuzzleTypeBlack = 0, PuzzleTypeColor = 1 };

/// One clue number.
struct NoteNumberItem {
    [[nodiscard]] static NoteNumberItem createItem() { return {}; }
    bool operator==(const NoteNumberItem&) const = default;

    /// The length of the run. A blank line has the single count 0.
    int count = -1;
    /// Into the palette; always 0 in black-and-white.
    int colorIndex = 0;
};

/// The clue numbers of one row from the left, or of one column from the top.
struct NoteNumberLine {
    [[nodiscard]] static NoteNumberLine createItem() { return {}; }
    bool operator==(const NoteNumberLine&) const = default;

    /// May be empty, as for a colour line that is written as a lone "0".
    std::vector<NoteNumberItem> items;
};

/// One puzzle as it is played, and the parser of its one-line record:
///
///     rows;cols;row clues;column clues;cells            black-and-white
///     rows;cols;palette;row clues;column clues;cells    colour
///
/// Clue lines are separated by "," and their numbers by " "; a colour clue is a count and a palette index. The palette
/// is colours such as "#FF8000", separated by " ". The cells are Base64 of one bit (in colour four bits) for each cell,
/// row by row from the top left, highest bits first.
///
/// In a parsed puzzle the numbers of lines, the colour indexes and the cell values are all in range. Nothing checks
/// that the clues fit the solution.
struct PuzzleItem {
    /// Far beyond what a screen can show; a record that claims more is refused.
    static constexpr int kMaxSide = 200;

    [[nodiscard]] static std::shared_ptr<PuzzleItem> createItem() { return std::make_shared<PuzzleItem>(); }
    /// Null for a malformed record.
    [[nodiscard]] static std::shared_ptr<PuzzleItem> parsePuzzle(std::string_view text, PuzzleType type);
    /// A kind word ("color" for colour), ";" and a record. The puzzle gets the level Expert.
    [[nodiscard]] static std::shared_ptr<PuzzleItem> parseDailyPuzzle(std::string_view text);

    PuzzleType type = PuzzleTypeBlack;
    /// A GameLevelType; 0 until a caller sets it.
    int level = 0;
    /// Exactly as it was parsed, without any name or kind in front.
    std::string recordText;

    // Set by the collection list, or from a saved game.

    std::string collectionPath;
    /// Ends in "/".
    std::string thumbnailFolder;
    /// Solved before.
    bool passed = false;
    /// From a downloaded pack.
    bool isMore = false;
    /// In its collection, from 0.
    int index = 0;
    std::string name;
    /// Of the collection.
    std::string title;

    // Set by the parser.

    int rows = 0;
    int cols = 0;
    /// Empty in black-and-white, never in colour.
    std::vector<Color> palette;
    /// From the top row down.
    std::vector<NoteNumberLine> rowClues;
    /// From the left column on.
    std::vector<NoteNumberLine> columnClues;
    /// [row][column], row 0 on top: 0 blank, 1 filled in black-and-white, k for palette entry k - 1 in colour.
    std::vector<std::vector<int>> solution;
};

}  // namespace pixtarn

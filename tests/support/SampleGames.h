#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/io/Base64.h"
#include "play/screen/PlayDelegates.h"
#include "services/KbFileUtil.h"

// Puzzles, a collection and stages for whoever opens the play screen without the library's lists.

namespace pixtarn::sample {

/// . X . X .
/// . X . X .
/// X X X X X
/// X . X . X
/// X X X X X
inline const std::string kRabbit = "5;5;1 1,1 1,5,1 1 1,5;3,3 1,3,3 1,3;Ur9fgA==";

/// The clue numbers of one line of cell values, as a record has them.
inline std::string cluesOf(const std::vector<int>& line, PuzzleType type) {
    std::vector<int> numbers;
    for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
        while (end < line.size() && line[end] == line[start]) ++end;
        if (line[start] == 0) continue;
        numbers.push_back(static_cast<int>(end - start));
        if (type == PuzzleTypeColor) numbers.push_back(line[start] - 1);
    }
    return numbers.empty() ? "0" : fmt::format("{}", fmt::join(numbers, " "));
}

/// The record of a target of any size: rings, in colour of three colours, with blank corners.
inline std::string target(int rows, int cols, PuzzleType type = PuzzleTypeBlack) {
    const bool color = type == PuzzleTypeColor;
    const int bitsPerCell = color ? 4 : 1;
    const int rings = std::max(3, std::min(rows, cols) / 5);
    std::vector<std::vector<int>> lines(rows + cols);
    std::string cells((rows * cols * bitsPerCell + 7) / 8, '\0');
    for (int cell = 0; cell < rows * cols; ++cell) {
        const int row = cell / cols;
        const int col = cell % cols;
        const int ring = static_cast<int>(rings * std::hypot((2.0 * row + 1) / rows - 1, (2.0 * col + 1) / cols - 1));
        const int value = ring >= rings ? 0 : color ? 1 + ring % 3 : (rings - ring) % 2;
        lines[row].push_back(value);
        lines[rows + col].push_back(value);
        const int bit = cell * bitsPerCell;
        cells[bit / 8] = static_cast<char>(cells[bit / 8] | value << (8 - bitsPerCell - bit % 8));
    }
    std::vector<std::string> clues;
    for (const auto& line : lines) clues.push_back(cluesOf(line, type));
    return fmt::format("{};{};{}{};{};{}", rows, cols, color ? "#F2B134 #D9483B #2F7FC1;" : "",
                       fmt::join(clues.begin(), clues.begin() + rows, ","),
                       fmt::join(clues.begin() + rows, clues.end(), ","), base64Encode(cells));
}

/// A collection of the level Normal that repeats one record.
struct Collection final : GamePuzzleSourceDelegate {
    explicit Collection(std::string record = kRabbit, PuzzleType type = PuzzleTypeBlack)
        : record(std::move(record)), type(type) {}

    std::shared_ptr<PuzzleItem> getPuzzleAtIndex(int index) override {
        if (index < 0 || index >= size) return nullptr;
        auto puzzle = PuzzleItem::parsePuzzle(record, type);
        puzzle->level = GameLevelTypeNormal;
        puzzle->index = index;
        puzzle->passed = solved;
        puzzle->title = "Samples";
        puzzle->name = fmt::format("Samples / {}", index + 1);
        puzzle->collectionPath = KbFileUtil::getPuzzleDirectory() + "samples.txt";
        puzzle->thumbnailFolder = KbFileUtil::getPuzzlePassRecordDirectory();
        return puzzle;
    }
    bool hasNextPuzzle(int index) override { return index + 1 < size; }

    std::string record;
    PuzzleType type;
    int size = 3;
    bool solved = false;
};

/// Stages that are all the rabbit.
struct Stages final : GuankaSourceDelegate {
    std::shared_ptr<GuankaItem> getGuankaAtIndex(int index) override {
        if (index > frontier || index > last) return nullptr;
        auto stage = GuankaItem::createItem();
        stage->recordText = kRabbit;
        stage->puzzle = PuzzleItem::parsePuzzle(kRabbit, PuzzleTypeBlack);
        stage->isCurrent = index == frontier;
        stage->index = index;
        stage->lastIndex = last;
        return stage;
    }

    int frontier = 4;
    int last = 5;
};

inline std::shared_ptr<PuzzleItem> daily(const std::string& record = kRabbit) {
    return PuzzleItem::parseDailyPuzzle("black;" + record);
}

}  // namespace pixtarn::sample

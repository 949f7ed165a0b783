#pragma once

#include <span>
#include <vector>

#include "play/board/Mark.h"

namespace pixtarn {

/// A run of filled cells of one colour in a line.
struct ScanResultItem {
    bool black = true;
    Color color;
    int first = -1;
    int last = -1;

    [[nodiscard]] static ScanResultItem createItem() { return {}; }
    [[nodiscard]] int length() const { return last - first + 1; }
    [[nodiscard]] bool isBlackEqual(const ScanResultItem& other) const {
        return black == other.black && first == other.first && last == other.last;
    }
    [[nodiscard]] bool isEqual(const ScanResultItem& other) const {
        return isBlackEqual(other) && color == other.color;
    }
};

/// One row or column: the player's marks, the right marks of the same cells, and the clue numbers.
struct ClueLine {
    std::vector<Mark> marks;
    std::vector<Mark> solution;
    std::vector<int> numbers;
};

// Which clue numbers the player's marks already account for. Without `autoCheck` that is all of them, once the line's
// fills are the solution's, or none.

/// With `autoCheck`, a number is done when a run of its length is closed off by X marks from the line's end or from
/// another such run, wherever the solution has it.
[[nodiscard]] std::vector<bool> checkLineBlack_Brisko(const ClueLine& line, bool autoCheck);
/// With `autoCheck`, a number is done when its run of the solution is painted, in its place and colour.
[[nodiscard]] std::vector<bool> checkLineColor(const ClueLine& line, bool autoCheck);

}  // namespace pixtarn

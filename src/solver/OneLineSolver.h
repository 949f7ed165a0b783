#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "solver/Line.h"

namespace pixtarn::solver {

/// Solves one row or column as far as its own clue allows, and never guesses. Sized once for a puzzle, it allocates
/// nothing for a line.
class OneLineSolver {
public:
    /// More colours than this are solved all the same, with a note to the logger.
    static constexpr int kMaxPreferredColors = 11;

    /// Prepares for lines of up to `length` cells and as many groups, or `groupCount` groups if that is more.
    /// False for more than `kMaxColors` colours, the background included, or for sizes beyond `kMaxLineLength`.
    [[nodiscard]] bool Init(int length, int colorCount, int groupCount = 0);
    void AllocMemory(int length, int groupCount = 0);

    /// Narrows each cell to the colours that it takes in some placement of the groups. False, with the cells as they
    /// were, when there is none; so too for a negative count, an unknown colour, or a line beyond the prepared size.
    [[nodiscard]] bool UpdateState(std::span<const Group> groups, std::span<CellMask> cells);

    /// Whether the groups from `group` on fit the cells from `position` on. Leaves their placements in `mask()`.
    [[nodiscard]] bool CanFill(std::span<const Group> groups, std::span<const CellMask> cells, int group, int position);

    /// The colours found possible for each cell by `CanFill` and `SetPlaceColor`.
    [[nodiscard]] std::span<const CellMask> mask() const { return mask_; }

    /// Whether the cells `first` to `last` are inside the line and all allow the colour.
    [[nodiscard]] static bool CanPlaceColor(std::span<const CellMask> cells, int color, int first, int last);
    void SetPlaceColor(int color, int first, int last);

    /// True when the count is within the limit.
    [[nodiscard]] static bool CheckMaxColorsOverflow(int colorCount) { return colorCount <= kMaxColors; }
    static bool CheckMaxPreferredColorsOverflow(int colorCount);

    /// Describes a line without a solution to the logger.
    static void DebugLog(std::span<const Group> groups, std::span<const CellMask> cells);

private:
    /// The answer for one group and position. It counts only in the pass that stamped it, so nothing needs clearing.
    struct Memo {
        std::uint32_t stamp = 0;
        bool fits = false;
    };

    [[nodiscard]] bool accepts(std::span<const Group> groups, std::span<const CellMask> cells) const;
    bool fill(std::span<const Group> groups, std::span<const CellMask> cells, int group, int position);
    bool placeGroup(std::span<const Group> groups, std::span<const CellMask> cells, int group, int position);

    int colorCount_ = kMaxColors;
    std::size_t maxGroups_ = 0;
    std::vector<Memo> memo_;
    std::vector<CellMask> mask_;
    std::uint32_t pass_ = 0;
};

}  // namespace pixtarn::solver

#pragma once

#include "puzzlemaker/GridFitter.h"
#include "puzzlemaker/Stencil.h"

namespace pixtarn::maker {

/// A picture in cells that is not yet known to be fair.
struct Sketch {
    Cells cells;
    Grid<PerInk> votes;  ///< How strongly the glyph asks for each ink in each cell.
    bool symmetric = false;
};

/// Changes undecided cells, those that mind least first, until line logic solves the sketch. Returns how many.
int mend(Sketch& sketch);

/// Cuts puzzles from one stencil.
class Rasteriser {
public:
    explicit Rasteriser(Stencil stencil);

    /// The longer side has `size` cells, and no border line is blank.
    [[nodiscard]] Sketch sketch(int size) const;

    /// The mended sketch with the colours that it uses, still without a name.
    [[nodiscard]] Picture picture(int size) const;

private:
    [[nodiscard]] Grid<PerInk> countVotes(const std::vector<int>& rowCuts, const std::vector<int>& colCuts) const;

    Stencil stencil_;
    GridFitter rowFitter_;
    GridFitter colFitter_;
};

}  // namespace pixtarn::maker

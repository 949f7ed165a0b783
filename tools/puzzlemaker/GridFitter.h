#pragma once

#include <vector>

#include "puzzlemaker/Stencil.h"

namespace pixtarn::maker {

/// Lays grid lines over a stencil along one axis. Much as a font is hinted, each line may move a little to meet an
/// edge of the picture, so that strokes keep their width and narrow gaps stay open.
class GridFitter {
public:
    struct Fit {
        std::vector<int> cuts;  ///< Pixel rows, from 0 to the height: one more than there are cells.
        float blur = 0;         ///< How mixed the strips between the cuts are.
    };

    /// Fits rows; give it the transposed pixels for columns.
    GridFitter(const Cells& pixels, int inkCount);

    [[nodiscard]] Fit fit(int cellCount) const;

private:
    [[nodiscard]] float blur(int top, int bottom) const;

    int height_;
    int sampleCount_;
    Grid<int> above_;  ///< For each pixel row: per sampled column and ink, the pixels above it.
};

}  // namespace pixtarn::maker

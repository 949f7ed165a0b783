#include "puzzlemaker/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "puzzlemaker/Fairness.h"

namespace pixtarn::maker {
namespace {

constexpr Ink kFirstInk = 1;
constexpr Position kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// The cuts of a side that should have about `cells` cells: of the two nearest counts, the one that fits better.
std::vector<int> bestCuts(const GridFitter& fitter, float cells) {
    constexpr float kDistortionPrice = 0.25F;
    const float fewer = std::max(1.0F, std::floor(cells));
    const float more = std::ceil(cells);
    const auto low = fitter.fit(static_cast<int>(fewer));
    if (more == fewer) return low.cuts;
    const auto high = fitter.fit(static_cast<int>(more));
    const bool takeLow = low.blur + kDistortionPrice * (cells - fewer) < high.blur + kDistortionPrice * (more - cells);
    return takeLow ? low.cuts : high.cuts;
}

Ink strongestInk(const PerInk& votes) {
    return static_cast<Ink>(std::max_element(votes.begin() + kFirstInk, votes.end()) - votes.begin());
}

/// The inks first stand together against the blank, so that a cell shared by two colours is not lost to it.
Ink winner(const PerInk& votes) {
    const float inked = std::accumulate(votes.begin() + kFirstInk, votes.end(), 0.0F);
    return inked > votes[kBlank] ? strongestInk(votes) : kBlank;
}

void paint(Sketch& sketch, Position cell, Ink ink) {
    sketch.cells.at(cell.row, cell.col) = ink;
    if (sketch.symmetric) sketch.cells.at(cell.row, sketch.cells.cols - 1 - cell.col) = ink;
}

/// A tip too thin to win a cell would leave its border line blank; it gets the cell that it covers most.
void inkBorder(Sketch& sketch, Position start, Position step) {
    Position best = start;
    for (Position cell = start; sketch.cells.contains(cell.row, cell.col);
         cell = {cell.row + step.row, cell.col + step.col}) {
        if (sketch.cells.at(cell.row, cell.col) != kBlank) return;
        if (sketch.votes.at(cell.row, cell.col)[kBlank] < sketch.votes.at(best.row, best.col)[kBlank]) best = cell;
    }
    paint(sketch, best, strongestInk(sketch.votes.at(best.row, best.col)));
}

/// How many of the cell's four neighbours have the ink. All is blank beyond the grid.
int neighbours(const Cells& cells, Position cell, Ink ink) {
    return static_cast<int>(std::ranges::count_if(kSides, [&](Position side) {
        const int row = cell.row + side.row;
        const int col = cell.col + side.col;
        return (cells.contains(row, col) ? cells.at(row, col) : kBlank) == ink;
    }));
}

void knockOut(Sketch& sketch, Ink hollow, Ink rim) {
    const Cells before = sketch.cells;
    for (int row = 0; row < before.rows; ++row) {
        for (int col = 0; col < before.cols; ++col) {
            if (before.at(row, col) != hollow) continue;
            const Ink ink = neighbours(before, {row, col}, kBlank) > 0 ? rim : kBlank;
            sketch.cells.at(row, col) = ink;
            sketch.votes.at(row, col)[ink] += sketch.votes.at(row, col)[hollow];
        }
    }
}

/// Renumbers the cells for a palette of only the colours that they use.
std::vector<Rgb> dropUnusedColours(Cells& cells, const std::vector<Rgb>& palette) {
    std::vector<Rgb> used;
    for (std::size_t ink = kFirstInk; ink <= palette.size(); ++ink) {
        if (std::ranges::count(cells.values, ink) == 0) continue;
        used.push_back(palette[ink - 1]);
        std::ranges::replace(cells.values, static_cast<Ink>(ink), static_cast<Ink>(used.size()));
    }
    return used;
}

struct Change {
    Position cell;
    Ink ink = kBlank;
    float harm = std::numeric_limits<float>::infinity();
};

/// A blank may take an ink and an ink an earlier one, never the other way round. So the mending cannot go in circles,
/// and it cannot get stuck either: where all open cells have the first ink, the clues' sums would have settled them.
Change mildestChange(const Sketch& sketch, const std::vector<Position>& undecided) {
    constexpr float kNeighbourBonus = 0.05F;  // A thicker stroke shows less than a stray dot.
    const Ink lastInk = std::ranges::max(sketch.cells.values);
    Change mildest;
    for (const Position cell : undecided) {
        const Ink now = sketch.cells.at(cell.row, cell.col);
        const PerInk& votes = sketch.votes.at(cell.row, cell.col);
        const int limit = now == kBlank ? lastInk + 1 : now;
        for (Ink ink = kFirstInk; ink < limit; ++ink) {
            const auto company = static_cast<float>(neighbours(sketch.cells, cell, ink));
            const float harm = votes[now] - votes[ink] - kNeighbourBonus * company;
            if (harm < mildest.harm) mildest = {cell, ink, harm};
        }
    }
    return mildest;
}

}  // namespace

int mend(Sketch& sketch) {
    int changes = 0;
    for (auto open = undecidedCells(sketch.cells); !open.empty(); open = undecidedCells(sketch.cells)) {
        const Change change = mildestChange(sketch, open);
        paint(sketch, change.cell, change.ink);
        ++changes;
    }
    return changes;
}

Rasteriser::Rasteriser(Stencil stencil)
    : stencil_(std::move(stencil)),
      rowFitter_(stencil_.pixels, stencil_.inkCount),
      colFitter_(stencil_.pixels.transposed(), stencil_.inkCount) {}

Grid<PerInk> Rasteriser::countVotes(const std::vector<int>& rowCuts, const std::vector<int>& colCuts) const {
    const int rows = static_cast<int>(rowCuts.size()) - 1;
    const int cols = static_cast<int>(colCuts.size()) - 1;
    return Grid<PerInk>::generate(rows, cols, [&](int row, int col) {
        std::array<int, PerInk{}.size()> counts{};
        int area = 0;
        // Twin cells of a symmetric picture vote together, so that both come out the same.
        for (const int c : {col, stencil_.symmetric ? cols - 1 - col : col}) {
            for (int y = rowCuts[row]; y < rowCuts[row + 1]; ++y) {
                for (int x = colCuts[c]; x < colCuts[c + 1]; ++x) ++counts[stencil_.pixels.at(y, x)];
                area += colCuts[c + 1] - colCuts[c];
            }
        }
        PerInk votes{};
        for (int ink = 0; ink < stencil_.inkCount; ++ink) {
            votes[ink] =
                stencil_.weights[ink] * static_cast<float>(counts[ink]) / static_cast<float>(std::max(area, 1));
        }
        return votes;
    });
}

Sketch Rasteriser::sketch(int size) const {
    const Cells& pixels = stencil_.pixels;
    const auto cellsAlong = [&](int side) {
        return static_cast<float>(size * side) / static_cast<float>(std::max(pixels.rows, pixels.cols));
    };
    Sketch sketch{.votes = countVotes(bestCuts(rowFitter_, cellsAlong(pixels.rows)),
                                      bestCuts(colFitter_, cellsAlong(pixels.cols))),
                  .symmetric = stencil_.symmetric};
    const int rows = sketch.votes.rows;
    const int cols = sketch.votes.cols;
    sketch.cells = Cells::generate(rows, cols, [&](int row, int col) { return winner(sketch.votes.at(row, col)); });

    for (const int row : {0, rows - 1}) inkBorder(sketch, {row, 0}, {0, 1});
    for (const int col : {0, cols - 1}) inkBorder(sketch, {0, col}, {1, 0});
    if (stencil_.hollow != kBlank) knockOut(sketch, stencil_.hollow, stencil_.rim);
    return sketch;
}

Picture Rasteriser::picture(int size) const {
    Sketch fair = sketch(size);
    mend(fair);
    Picture picture{.cells = std::move(fair.cells)};
    picture.palette = dropUnusedColours(picture.cells, stencil_.palette);
    return picture;
}

}  // namespace pixtarn::maker

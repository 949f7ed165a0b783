/*
 * Paints a puzzle's solution cell by cell into an image and saves a small JPEG of it for the
 * collection's list.
 */
#include "play/screen/SolutionImage.h"

#include <algorithm>

namespace pixtarn {
namespace {

constexpr Color kInk{79, 85, 111};
constexpr int kThumbnailSide = 150;

Color colorOfFilled(const PuzzleItem& puzzle, int value) {
    // Values count from 1, so value 1 takes `palette[0]`. A puzzle without a palette is drawn in
    // ink, and palette colours are made opaque.
    return puzzle.palette.empty() ? kInk : puzzle.palette[value - 1].withAlpha(255);
}

}  // namespace

Image solutionImage(const PuzzleItem& puzzle, int cellPixels, Color blank) {
    Image image(puzzle.cols * cellPixels, puzzle.rows * cellPixels, blank);
    for (int row = 0; row < puzzle.rows; ++row) {
        for (int col = 0; col < puzzle.cols; ++col) {
            const int value = puzzle.solution[row][col];
            if (value <= 0) continue;
            image.fill(col * cellPixels, row * cellPixels, cellPixels, cellPixels, colorOfFilled(puzzle, value));
        }
    }
    return image;
}

std::string PuzzleThumbnail::path(const std::string& thumbnailFolder, int puzzleIndex) {
    return thumbnailFolder + std::to_string(puzzleIndex) + ".jpg";
}

bool PuzzleThumbnail::write(const PuzzleItem& puzzle) {
    if (puzzle.thumbnailFolder.empty()) return false;
    // The longer side decides: 20 by 15 cells get 150 / 20 = 7 pixels each, an image of 140 by
    // 105. The inner 1 prevents a division by zero, the outer one keeps cells visible in puzzles
    // longer than 150.
    const int cellPixels = std::max(1, kThumbnailSide / std::max({1, puzzle.rows, puzzle.cols}));
    return solutionImage(puzzle, cellPixels, kWhite).saveJpeg(path(puzzle.thumbnailFolder, puzzle.index));
}

}  // namespace pixtarn

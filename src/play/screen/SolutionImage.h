#pragma once

#include <string>

#include "platform/render/Image.h"
#include "play/puzzle/PuzzleItem.h"

namespace pixtarn {

/// The solved picture, each cell a square of `cellPixels`, with `blank` in the empty cells.
/// To show it: `Sprite::create(Picture::fromImage(image))`.
[[nodiscard]] Image solutionImage(const PuzzleItem& puzzle, int cellPixels, Color blank);

/// The small picture of a solved puzzle that its collection's list shows.
class PuzzleThumbnail {
public:
    [[nodiscard]] static std::string path(const std::string& thumbnailFolder, int puzzleIndex);
    /// Into the puzzle's thumbnail folder, if it has one.
    static bool write(const PuzzleItem& puzzle);
};

}  // namespace pixtarn

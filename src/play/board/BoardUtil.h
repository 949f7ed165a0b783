#pragma once

#include "platform/render/Geometry.h"
#include "play/board/Mark.h"

namespace pixtarn {

inline constexpr float kThinLine = 4;
inline constexpr float kThickLine = 8;
/// Every fifth line is thick, and so are both borders.
inline constexpr int kCellsPerBlock = 5;

/// The distance from a grid's left or top edge to the near side of the cell with that index.
[[nodiscard]] float cellOffset(int index, float cellSide);
/// The length of `count` cells with all their lines.
[[nodiscard]] float gridLength(int count, float cellSide);

/// The measures of one puzzle fitted into an area. Board coordinates start at the lower-left corner of `totalSize`,
/// grid ("workboard") coordinates at that of the grid. A zoom scales the cells; the lines keep their widths.
struct BoardUtil {
    /// The free strip between the grid and each clue panel.
    static constexpr float kMargin = 5;
    /// A column clue is this much higher than `noteSize`.
    static constexpr float kTopNoteExtra = 4;

    int rows = 0;
    int cols = 0;
    int rowThickLines = 0;
    int rowThinLines = 0;
    int colThickLines = 0;
    int colThinLines = 0;
    int leftUnits = 0;  ///< The clue panels' depths, in clue units.
    int topUnits = 0;
    Size totalSize;  ///< With the clue panels.
    Size boardSize;  ///< The grid alone.
    int cellSize = 0;
    int noteSize = 0;  ///< The side of a clue unit.

    [[nodiscard]] static BoardUtil create() { return {}; }
    [[nodiscard]] static BoardUtil create(const PuzzleItem& puzzle, float width, float height);
    /// Cells and clue units are at least 1 wide, even if the board then outgrows the area.
    void initWithPuzzleParam(const PuzzleItem& puzzle, float width, float height);

    // Board coordinates, unzoomed

    [[nodiscard]] Point getCellPos(int col, int row) const;
    [[nodiscard]] Point getCellCenterPos(int col, int row) const;
    [[nodiscard]] Rect cellRect(Cell cell) const;
    [[nodiscard]] Rect getWorkBoardRect() const;

    // Grid coordinates

    [[nodiscard]] Point getCellPosInWorkboard(int col, int row, float scale) const;
    [[nodiscard]] Point getCellCenterPosInWorkboard(int col, int row, float scale) const;
    /// The cell under a position, or the nearest one.
    [[nodiscard]] Cell getIndexPosFromPosition(Point position, float scale) const;
    /// Where a position lies after a zoom: at the same spot of the same cell.
    [[nodiscard]] Point zoomedPosition(Point position, float fromScale, float toScale) const;
    [[nodiscard]] Size gridSize(float cellSide) const {
        return {gridLength(cols, cellSide), gridLength(rows, cellSide)};
    }

    [[nodiscard]] float cellSide() const { return static_cast<float>(cellSize); }
    [[nodiscard]] float noteSide() const { return static_cast<float>(noteSize); }
    [[nodiscard]] float getNoteMaxWidth() const;
};

}  // namespace pixtarn

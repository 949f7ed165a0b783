#pragma once

#include <array>
#include <string>

#include "play/board/BoardBackLayer.h"
#include "play/board/ClueCheck.h"
#include "play/board/FillRules.h"
#include "play/board/LeftTopPaneLayer.h"
#include "play/board/PlayPageEventDelegate.h"
#include "play/toolbar/MouseLayer.h"

namespace pixtarn {

class ErrorShowLayer;
class NumberLineLayer;
class SelectLayer;
class ToolbarLayer;

/// The playing board: the grid and its clue panels, fitted into an area and played by touch, mouse pad or direction
/// keys. It shares its parent, which lies at the screen's origin, with its toolbar and mouse pad.
///
/// With the mistake limit ("normal mode") every mark is judged at once. Without it ("classic mode") the player marks
/// freely, and a stroke follows the decision that was taken on its first cell.
///
/// The bodies are in BoardLayer.cpp (set-up and selection), BoardZoom.cpp, BoardFill.cpp, BoardClues.cpp and
/// BoardInput.cpp.
class BoardLayer : public ColorLayer {
public:
    BoardLayer(Size area, ToolbarLayer* toolbar, MouseLayer* mousePad, PlayPageEventDelegate* delegate);
    [[nodiscard]] static Ref<BoardLayer> create(float width, float height, ToolbarLayer& toolbar, MouseLayer& mousePad,
                                                PlayPageEventDelegate* delegate);
    /// A board to look at only: it takes no touches and never marks a clue done.
    [[nodiscard]] static Ref<BoardLayer> createBoardShow(float width, float height);

    // Set-up

    /// `savedCells` are the values of a text from `getBoard`; any other count than one for each cell is ignored.
    /// False for a null puzzle.
    bool updateBoardWithPuzzle(Ref<const PuzzleItem> puzzle, bool errorLimit,
                               const std::vector<std::string>& savedCells = {});
    /// Keeps the marks and the undo history. Unless nothing changes, the zoom ends and the selection is hidden.
    void resizeBoardSize(float width, float height);
    bool restartBoard();
    /// Switching the limit on restarts the board. Either way the undo history is dropped.
    void changeErrorLimit(bool on);
    [[nodiscard]] bool getErrorLimit() const { return errorLimit_; }
    /// The board follows the auto-check setting by itself, until `removeObserver`.
    void didNotifyAutoCheckChanged() { checkAllNotes(); }
    void removeObserver() { stopObserving(); }

    // What is on the board

    /// Null until one is loaded.
    [[nodiscard]] const PuzzleItem* puzzle() const { return puzzle_.get(); }
    [[nodiscard]] const CellItem& cellAt(Cell cell) const { return *cells_[indexOf(cell)]; }
    /// The marks as a text to save; empty when there is none.
    [[nodiscard]] std::string getBoard() const { return progressText(allMarks()); }
    [[nodiscard]] bool checkGameWin() const;
    /// Runs after every move; the delegate hears of a win only once.
    void notifyPlaySceneIfWin();
    [[nodiscard]] bool isGameFinished() const { return result_.won; }

    // Geometry

    [[nodiscard]] const BoardUtil& util() const { return util_; }
    [[nodiscard]] Size getBoardSize() const { return util_.totalSize; }
    /// The grid's place in the parent.
    [[nodiscard]] Rect getGlobalWorkBoardRect() const { return util_.getWorkBoardRect().movedBy(position()); }
    /// The window onto the grid, and those onto the clue panels, in the board's coordinates.
    [[nodiscard]] Rect getClipWorkBoardRect() const;
    [[nodiscard]] Rect leftPanelRect() const { return leftClip_->boundingBox(); }
    [[nodiscard]] Rect topPanelRect() const { return topClip_->boundingBox(); }
    [[nodiscard]] const LeftTopPaneLayer& leftPanel() const { return *leftPanel_; }
    [[nodiscard]] const LeftTopPaneLayer& topPanel() const { return *topPanel_; }

    // Undo, hints and the error check

    bool undo();
    /// Reveals the selected cell. False while a mistake is blinking.
    bool toolBarHint();
    bool tryToHintCell();
    /// The number of wrong marks.
    [[nodiscard]] int checkError() const { return static_cast<int>(wrongCells().size()); }
    /// An overlay that points them out on the unzoomed board, or null when there is none.
    [[nodiscard]] Ref<ErrorShowLayer> getCheckErrorMask() const;
    void correctAllWrongCell();

    // Direction keys, as the toolbar reports them

    void toolBarMove(DirectionType direction) { moveSelectCellToNext(direction); }
    void toolBarBlockBegan(DirectionType direction) { keyPressed(ToolbarFillTypeBlock, direction); }
    void toolBarBlock(DirectionType direction) { keyRepeated(ToolbarFillTypeBlock, direction); }
    void toolBarBlockEnd(DirectionType direction) { keyReleased(direction); }
    void toolBarXBegan(DirectionType direction) { keyPressed(ToolbarFillTypeX, direction); }
    void toolBarX(DirectionType direction) { keyRepeated(ToolbarFillTypeX, direction); }
    void toolBarXEnd(DirectionType direction) { keyReleased(direction); }

    // Selection

    [[nodiscard]] Cell selectedCell() const;
    void moveSelectCellTo(int col, int row);
    /// False at the grid's edge.
    bool moveSelectCellToNext(DirectionType direction);
    /// Selects the cell and puts the pad's tip on it.
    void moveMosueLayerTo(int col, int row);
    void showSelectCell(bool show);
    void showCellSelectLayer(bool show) { showSelectCell(show); }
    void showMouseLayer(bool show);
    /// Shows what the toolbar's layout needs of selection and pad, on the middle cell.
    void resetFocusCellIfNeeded();

    // Zoom

    /// One step in, with the grid's point at the fractions (anchorX, anchorY) of its new size put at `point` of the
    /// board, as far as the grid's edges allow. False at the last step.
    bool scaleBig(float anchorX, float anchorY, Point point);
    /// One step out, about the middle of what is shown. False when not zoomed.
    bool scaleSmall();
    void resetBoardSizeToOrginal();
    [[nodiscard]] bool isZoomed() const { return zoomIndex_ >= 0; }
    void moveBoard(Point delta);

private:
    static constexpr int kZoomSteps = 4;

    /// A drag keeps to the row or the column in which it first leaves its start cell.
    enum class DragLock { Row, Column, Undecided };

    /// The action under way: a drag on the grid or the pad, or a held key.
    struct Stroke {
        ToolbarFillType tool = ToolbarFillTypeBlock;
        Cell start;
        Cell last;
        DragLock lock = DragLock::Undecided;
        bool stopped = false;   ///< It marks no more cells.
        bool repeated = false;  ///< Its key was held long enough to repeat.
        Point lockedTip;        ///< Where the pad's tip was when the lock was decided.
    };

    /// Some of the rows and columns.
    struct LineSet {
        std::vector<bool> rows;
        std::vector<bool> cols;

        void add(Cell cell) { rows[cell.row] = cols[cell.col] = true; }
    };

    /// A whole row or column, named by the panel that holds its clues.
    struct Line {
        PanelType panel;
        int index;
    };

    // BoardLayer.cpp
    void build();
    void addGrid();
    void addPanels();
    void addCells();
    void addSelection();
    void restoreMarks(const std::vector<Mark>& marks);
    [[nodiscard]] std::vector<Mark> allMarks() const;
    [[nodiscard]] bool isBlack() const { return puzzle_->type == PuzzleTypeBlack; }
    [[nodiscard]] std::size_t indexOf(Cell cell) const { return std::size_t(cell.row) * util_.cols + cell.col; }
    [[nodiscard]] CellItem& itemAt(Cell cell) { return *cells_[indexOf(cell)]; }
    [[nodiscard]] Cell middleCell() const { return {util_.cols / 2, util_.rows / 2}; }

    // BoardZoom.cpp
    [[nodiscard]] ClippingNode* addClip(const Rect& frame);
    void setScaleSizeArray();
    void zoomInAt(Point location);
    void applyZoom(Point gridFraction, Point clipPoint);
    void setClipWidth(float width);
    void showClipLayerFrame();
    void hideClipLayerFrame();
    void correctBoardPosIfNeed();
    void alignWithGrid();
    void moveLeftPanelByBoard();
    void moveTopPanelByBoard();
    void moveLeftLineByBoard();
    void moveTopLineByBoard();
    [[nodiscard]] float zoomScale() const { return grid_->getCurrentCellSize() / util_.cellSide(); }

    // BoardFill.cpp. The operations on one cell return whether they changed it.
    void beginStroke(Cell cell, ToolbarFillType tool);
    void continueStroke(Cell cell);
    void finishStroke();
    void realFillCellWith(Cell cell, ToolbarFillType tool);
    void actOnSelectedCell(ToolbarFillType tool);
    bool normalModeFillBlackCellAt(ToolbarFillType tool, Cell cell);
    bool normalModeFillColorCellAt(ToolbarFillType tool, Cell cell);
    bool classicModeFillBlackCellAt(Cell cell);
    bool classicModeFillColorCellAt(ToolbarFillType tool, Cell cell);
    bool carryOut(const FillDecision& decision, Cell cell);
    void putMark(Cell cell, const Mark& mark);
    void showMistake(Cell cell);
    void cellAnimateFinish() { blinking_ = false; }
    [[nodiscard]] std::optional<Mark> chosenFill() const;
    void autoFillX();
    void autoFillLine(Line line, UndoStep& step);
    void resetAutoFillArray() { changedLines_ = lineSet(false); }
    void combineHistoryIfNeeded() { history_.combineStroke(); }
    [[nodiscard]] std::vector<Cell> wrongCells() const;

    // BoardClues.cpp
    using Judge = std::vector<bool> (*)(const ClueLine&, bool autoCheck);
    void checkNoteForCell(Cell cell);
    void checkNoteForCellBlack(Cell cell) { checkLines(linesThrough(cell), checkLineBlack_Brisko); }
    void checkNoteForCellColor(Cell cell) { checkLines(linesThrough(cell), checkLineColor); }
    void checkNoteForCellBlackArray(const std::vector<Cell>& cells);
    void checkAllNotes();
    void checkNoteForAllCellBlack() { checkLines(linesIn(lineSet(true)), checkLineBlack_Brisko); }
    void checkNoteForAllCellColor() { checkLines(linesIn(lineSet(true)), checkLineColor); }
    void checkLines(const std::vector<Line>& lines, Judge judge);
    [[nodiscard]] std::span<NoteCellItem* const> numbersOf(Line line) const;
    [[nodiscard]] std::vector<Cell> cellsOf(Line line) const;
    [[nodiscard]] ClueLine read(Line line) const;
    /// All lines, or none.
    [[nodiscard]] LineSet lineSet(bool all) const;
    [[nodiscard]] static std::vector<Line> linesThrough(Cell cell);
    [[nodiscard]] static std::vector<Line> linesIn(const LineSet& set);

    // BoardInput.cpp
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);
    bool gridTouchBegan(const Touch& touch);
    [[nodiscard]] bool startsPan(Point location) const;
    void handleTouchMoveAndEnd(const Touch& touch);
    bool decideDragLock(Cell reached);
    bool selectCellUnder(const Touch& touch);
    [[nodiscard]] Point toGrid(Point location) const;
    [[nodiscard]] Cell nearestCell(Point location) const;
    [[nodiscard]] std::optional<Cell> cellUnder(Point location) const;
    bool mousePadTouchBegan(const Touch& touch);
    void mouseHandleTouchMoveAndEnd(const Touch& touch);
    void mousePadTouchMoved(const Touch& touch) { mouseHandleTouchMoveAndEnd(touch); }
    void mousePadTouchEnded(const Touch& touch);
    void mousePadTouchCancelled(const Touch& touch) { mousePadTouchEnded(touch); }
    void keyPressed(ToolbarFillType tool, DirectionType direction);
    void keyRepeated(ToolbarFillType tool, DirectionType direction);
    void keyReleased(DirectionType direction);

    Size area_;
    ToolbarLayer* toolbar_;  ///< Null, like the pad, on a board that is only looked at.
    MouseLayer* mousePad_;
    PlayPageEventDelegate* delegate_;

    Ref<const PuzzleItem> puzzle_;
    BoardUtil util_;
    bool errorLimit_ = true;
    GameResult result_;
    UndoHistory history_;

    ClippingNode* boardClip_ = nullptr;
    ClippingNode* leftClip_ = nullptr;
    ClippingNode* topClip_ = nullptr;
    BoardBackLayer* grid_ = nullptr;
    LeftTopPaneLayer* leftPanel_ = nullptr;
    LeftTopPaneLayer* topPanel_ = nullptr;
    NumberLineLayer* leftRuler_ = nullptr;  ///< Only a large grid has rulers.
    NumberLineLayer* topRuler_ = nullptr;
    Node* clipFrame_ = nullptr;
    Node* rowHighlight_ = nullptr;
    Node* colHighlight_ = nullptr;
    SelectLayer* selectFrame_ = nullptr;
    std::vector<CellItem*> cells_;  ///< Row by row.

    int zoomIndex_ = -1;
    std::array<float, kZoomSteps> zoomSizes_{};

    Stroke stroke_;
    FillBlackInfor fillBlackInfor_;
    FillColorInfor fillColorInfor_;
    LineSet changedLines_;  ///< Where the stroke has made or removed a fill; the automatic X looks only there.
    bool blinking_ = false;
    bool panning_ = false;
    MouseTouchArea padArea_ = MouseTouchAreaNone;
    Point lastTouch_;
};

}  // namespace pixtarn

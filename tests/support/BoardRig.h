#pragma once

#include "play/toolbar/ToolbarLayer.h"
#include "support/BoardPlay.h"

namespace pixtarn {

/// A puzzle from its rows: "." is blank and "#" filled; digits from 1 on are colours and make it a colour puzzle.
[[nodiscard]] Ref<PuzzleItem> drawnPuzzle(const std::vector<std::string>& rows);
/// A puzzle of any size with runs of many lengths. Up to nine colours; 0 for black-and-white.
[[nodiscard]] Ref<PuzzleItem> patternPuzzle(int cols, int rows, int colors = 0);
/// Saved progress in which the upper half of the rows is solved.
[[nodiscard]] std::vector<std::string> halfSolved(const PuzzleItem& puzzle);

/// The least that a board needs around it: a toolbar and a mouse pad, wired up, and an owner that counts its reports.
class BoardRig final : public Layer, public ToolbarDelegate, public PlayPageEventDelegate {
public:
    static constexpr Rect kBackButton{0, 2400, 160, 160};
    static constexpr Rect kMenuButton{1000, 2400, 160, 160};
    static constexpr Rect kTimer{400, 2400, 400, 140};

    /// An empty area is as wide as the screen, and as high as there is room above the toolbar.
    BoardRig(const Ref<PuzzleItem>& puzzle, bool errorLimit, ToolbarType layout = ToolbarTypeNormal,
             const std::vector<std::string>& savedCells = {}, Size area = {});

    BoardLayer* board = nullptr;
    ToolbarLayer* toolbar = nullptr;
    MouseLayer* pad = nullptr;
    int mistakes = 0;
    int wins = 0;
    int hintsLeft = 1000;

    /// The middle of one of the pad's bands, and of a direction key, on the screen.
    [[nodiscard]] Point padPoint(MouseTouchArea band) const;
    [[nodiscard]] static Point keyPoint(const Driver& driver, KeyPadKind kind, DirectionType direction);

    void toolbarSwitchBarClicked(ToolbarType next) override;
    void toolbarHintClicked() override { board->toolBarHint(); }
    void toolbarUndoClicked() override { board->undo(); }
    void checkButtonClicked() override;
    void toolbarZoomOutClicked() override { board->scaleSmall(); }
    void toolbarZoomInClicked() override {}
    void toolbarFullScreenClicked(int /*state*/) override {}
    void toolBarMove(DirectionType direction) override { board->toolBarMove(direction); }
    void toolBarBlockBegan(DirectionType direction) override { board->toolBarBlockBegan(direction); }
    void toolBarBlock(DirectionType direction) override { board->toolBarBlock(direction); }
    void toolBarBlockEnd(DirectionType direction) override { board->toolBarBlockEnd(direction); }
    void toolBarXBegan(DirectionType direction) override { board->toolBarXBegan(direction); }
    void toolBarX(DirectionType direction) override { board->toolBarX(direction); }
    void toolBarXEnd(DirectionType direction) override { board->toolBarXEnd(direction); }

    void notifyInputErrorEvent() override { ++mistakes; }
    bool notifyHintClickedEvent() override;
    void notifyGameResultToMainPage(const GameResult& result, bool solved) override;
    [[nodiscard]] Rect getHeadGobackBtnRect() const override { return kBackButton; }
    [[nodiscard]] Rect getHeadMenuBtnRect() const override { return kMenuButton; }
    [[nodiscard]] std::optional<Rect> getTimerBtnRect() const override { return kTimer; }
};

/// Picks the zoom tool and taps a point with it.
void zoomInAt(Driver& driver, Point point);

}  // namespace pixtarn

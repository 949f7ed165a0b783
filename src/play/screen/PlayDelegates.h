#pragma once

#include <memory>

#include "play/puzzle/GuankaItem.h"
#include "play/puzzle/PuzzleItem.h"

namespace pixtarn {

/// Hands the play screen the puzzles of one collection. It must outlive the screen.
class GamePuzzleSourceDelegate {
public:
    /// With the list's fields filled in. Null when the index, counted from 0, is out of range.
    virtual std::shared_ptr<PuzzleItem> getPuzzleAtIndex(int index) = 0;
    virtual bool hasNextPuzzle(int index) = 0;
    /// False while a win could not be written to the disk.
    [[nodiscard]] virtual bool areSolvedMarksStored() const { return true; }

protected:
    ~GamePuzzleSourceDelegate() = default;
};

/// Hands the play screen the numbered stages. It must outlive the screen.
class GuankaSourceDelegate {
public:
    /// Null beyond the last stage and beyond the player's frontier.
    virtual std::shared_ptr<GuankaItem> getGuankaAtIndex(int index) = 0;

protected:
    ~GuankaSourceDelegate() = default;
};

/// Hears the result screen's next button after a collection puzzle.
class ResultNextPlayDelegate {
public:
    virtual void wantToPlayNextPlay() = 0;

protected:
    ~ResultNextPlayDelegate() = default;
};

/// Hears the result screen's next button after a stage.
class ResultNextFightDelegate {
public:
    virtual void wantToPlayNextGuanka() = 0;

protected:
    ~ResultNextFightDelegate() = default;
};

}  // namespace pixtarn

#pragma once

#include <memory>
#include <string>

#include "play/screen/PlayDelegates.h"
#include "play/screen/PlaySceneMode.h"
#include "play/screen/UnfinishedGameFile.h"

namespace pixtarn {

/// Everything that differs between the four ways to play:
///
///     mode        clock   saved                     points             next
///     collection  -       one game for each kind    unless solved      while the collection has one
///     past day    yes     never                     if asked for       -
///     today       yes     until the day is won      at the first win   -
///     stage       -       the frontier stage only   at the frontier    up to the last stage
class PlayMode {
public:
    /// What the play screen knows of a win.
    struct Win {
        int seconds;
        ResultNextPlayDelegate* nextPuzzle;
        ResultNextFightDelegate* nextStage;
    };

    // Each gives null when there is no puzzle to play.

    [[nodiscard]] static std::unique_ptr<PlayMode> collection(std::shared_ptr<PuzzleItem> puzzle,
                                                              GamePuzzleSourceDelegate& source,
                                                              GameProgress start = {});
    [[nodiscard]] static std::unique_ptr<PlayMode> pastDay(std::shared_ptr<PuzzleItem> puzzle, std::string date,
                                                           bool forPoints);
    [[nodiscard]] static std::unique_ptr<PlayMode> today(std::shared_ptr<PuzzleItem> puzzle, std::string date);
    [[nodiscard]] static std::unique_ptr<PlayMode> stage(int index, GuankaSourceDelegate& source);

    PlayMode(const PlayMode&) = delete;
    PlayMode& operator=(const PlayMode&) = delete;
    virtual ~PlayMode() = default;

    [[nodiscard]] PlaySceneMode id() const { return id_; }
    [[nodiscard]] const std::shared_ptr<PuzzleItem>& puzzle() const { return puzzle_; }
    [[nodiscard]] bool hasClock() const { return id_ == PlaySceneModeOldDailyFight || id_ == PlaySceneModeDailyFight; }
    /// A ranked time must not grow while the game is out of sight.
    [[nodiscard]] bool isTimeRanked() const { return id_ == PlaySceneModeDailyFight; }
    [[nodiscard]] bool offersScoreRanking() const { return id_ == PlaySceneModePuzzle; }
    /// What stands beside the back arrow.
    [[nodiscard]] virtual std::string headerText() const { return {}; }

    /// Where the puzzle that is up starts: its saved game, or a fresh start.
    [[nodiscard]] virtual GameProgress restore() { return {}; }
    virtual void save(const GameProgress& /*progress*/) {}
    /// Deletes the file of this mode's saved game, whichever puzzle it holds.
    virtual void discardSavedGame() {}
    /// Deletes the saved game only if it is the one of the puzzle that is up.
    virtual void discardSavedGameOfPuzzle() { discardSavedGame(); }

    /// Records and announces the win, and pushes the result screen.
    virtual void finish(const Win& win) = 0;
    /// Takes the puzzle that follows; false when there is none.
    [[nodiscard]] virtual bool moveToNext() { return false; }

protected:
    PlayMode(PlaySceneMode id, std::shared_ptr<PuzzleItem> puzzle) : id_(id), puzzle_(std::move(puzzle)) {}

    void setPuzzle(std::shared_ptr<PuzzleItem> puzzle) { puzzle_ = std::move(puzzle); }

private:
    PlaySceneMode id_;
    std::shared_ptr<PuzzleItem> puzzle_;
};

/// True while no win of that day is recorded as today's result.
[[nodiscard]] bool isDailyFightFirstTime(const std::string& date);

}  // namespace pixtarn

/*
 * Implements the ways to play as private classes behind one interface, made by factories. The play
 * screen restores a game, saves it while it runs and calls finish on a win. Finish settles the
 * records and the points due, drops the saved game where the mode keeps one and the win is stored,
 * and pushes the result screen. To go on, moveToNext must come first, because restore then reads
 * the puzzle or stage it has set.
 */
#include "play/screen/PlayMode.h"

#include "platform/io/KeyValueStore.h"
#include "platform/scene/Runtime.h"
#include "play/screen/GameResultScene.h"
#include "play/screen/MonthPassFile.h"
#include "play/screen/SolutionImage.h"
#include "services/DailyResultText.h"
#include "services/Notifications.h"

namespace pixtarn {
namespace {

using Slot = UnfinishedGameFile::Slot;

/// Closing the result leaves the play screen too.
constexpr int kLevelsBack = 2;

void showResult(Ref<Scene> result) {
    sceneStack().pushScene(std::move(result), transition::kCrossFade);
}

// A saved game goes only once its win is on the disk, so that a kill or a full disk cannot take both.

bool areSettingsStored() {
    return KeyValueStore::getInstance()->flush();
}

class CollectionMode final : public PlayMode {
public:
    CollectionMode(Ref<PuzzleItem> puzzle, GamePuzzleSourceDelegate& source, GameProgress start)
        : PlayMode(PlaySceneModePuzzle, std::move(puzzle)), source_(source), start_(std::move(start)) {}

    std::string headerText() const override { return std::to_string(puzzle()->index + 1); }

    // A next puzzle starts afresh.
    GameProgress restore() override { return std::exchange(start_, {}); }
    void save(const GameProgress& progress) override { UnfinishedGameFile::writeCollectionGame(*puzzle(), progress); }
    void discardSavedGame() override { UnfinishedGameFile::remove(UnfinishedGameFile::slotOf(puzzle()->type)); }
    void discardSavedGameOfPuzzle() override {
        // Puzzles of one type share a slot, so the file may hold another puzzle's game. Path and
        // index must both match before it is deleted.
        const auto saved = UnfinishedGameFile::read(puzzle()->type);
        if (saved && saved->belongsTo(puzzle()->collectionPath, puzzle()->index)) discardSavedGame();
    }

    void finish(const Win& win) override {
        const PuzzleItem& won = *puzzle();
        // Read before the notification, so that a listener that marks the puzzle as passed cannot
        // cancel the points of this win.
        const bool pointsDue = !won.passed;
        PuzzleThumbnail::write(won);
        NotificationCenter::postNotification(notification::kGameFinished, std::to_string(won.index));
        // Asked after the notification, so that marks a listener stores in response count. If they
        // are not stored, the saved game stays.
        if (source_.areSolvedMarksStored()) discardSavedGame();
        showResult(GameResultScene::createResult(kLevelsBack, won.level, puzzle(), source_.hasNextPuzzle(won.index),
                                                 win.nextPuzzle, pointsDue));
    }

    bool moveToNext() override {
        const Ref<PuzzleItem> next = source_.getPuzzleAtIndex(puzzle()->index + 1);
        // At the end of the collection the current puzzle stays in place, since puzzle() must not
        // become null.
        if (next) setPuzzle(next);
        return next != nullptr;
    }

private:
    GamePuzzleSourceDelegate& source_;
    // Handed out by the first restore and left empty, so a resumed board is not applied to a later
    // puzzle.
    GameProgress start_;
};

// Inherits the empty restore and save: each game starts afresh, and leaving it loses the progress.
class PastDayMode final : public PlayMode {
public:
    PastDayMode(Ref<PuzzleItem> puzzle, std::string date, bool forPoints)
        : PlayMode(PlaySceneModeOldDailyFight, std::move(puzzle)), date_(std::move(date)), forPoints_(forPoints) {}

    void finish(const Win& win) override {
        showResult(GameResultScene::createDailyResult(kLevelsBack, puzzle()->level, puzzle(), win.seconds, date_,
                                                      forPoints_, /*pastDay=*/true));
        // A win without points is shown but not announced to listeners.
        if (forPoints_) NotificationCenter::postNotification(notification::kOldDailyFinished, date_);
    }

private:
    std::string date_;
    bool forPoints_;
};

class TodayMode final : public PlayMode {
public:
    TodayMode(Ref<PuzzleItem> puzzle, std::string date)
        : PlayMode(PlaySceneModeDailyFight, std::move(puzzle)), date_(std::move(date)) {}

    GameProgress restore() override {
        const auto saved = UnfinishedGameFile::read(Slot::Daily);
        // The saved game counts only for the same day and only while that day is not won. Any
        // other file is deleted here, so yesterday's board cannot turn up in today's puzzle.
        if (!saved || date_.empty() || saved->date() != date_ || !isDailyFightFirstTime(date_)) {
            discardSavedGame();
            return {};
        }
        saved->describe(*puzzle());
        return saved->progress(*puzzle());
    }

    void save(const GameProgress& progress) override {
        // The screen also saves when it goes to the background, even with a finished board. Once
        // the day's win is recorded, such a call deletes the file instead of bringing the game
        // back.
        if (isDailyFightFirstTime(date_)) {
            UnfinishedGameFile::writeDailyGame(*puzzle(), date_, progress);
        } else {
            discardSavedGame();
        }
    }

    void discardSavedGame() override { UnfinishedGameFile::remove(Slot::Daily); }

    void finish(const Win& win) override {
        // Must be read before the result is saved, because saving makes the same question answer
        // false. The value also decides below whether points are due.
        const bool first = isDailyFightFirstTime(date_);
        if (first) {
            DailyResultText{.date = date_, .seconds = std::to_string(win.seconds)}.save();
            MonthPassFile::markWon(date_);
        }
        if (areSettingsStored()) discardSavedGame();
        showResult(GameResultScene::createDailyResult(kLevelsBack, puzzle()->level, puzzle(), win.seconds, date_, first,
                                                      /*pastDay=*/false));
    }

private:
    std::string date_;
};

class StageMode final : public PlayMode {
public:
    // The base is initialised before the members, so stage->puzzle is read before stage is moved
    // from. The stage must not be null.
    StageMode(Ref<GuankaItem> stage, GuankaSourceDelegate& source)
        : PlayMode(PlaySceneModeGuanka, stage->puzzle), stage_(std::move(stage)), source_(source) {}

    /// Null also for a stage whose record did not parse.
    static Ref<GuankaItem> playableStage(GuankaSourceDelegate& source, int index) {
        Ref<GuankaItem> stage = source.getGuankaAtIndex(index);
        return stage && stage->puzzle ? stage : nullptr;
    }

    std::string headerText() const override { return std::to_string(stage_->index + 1); }

    GameProgress restore() override {
        // The slot belongs to the frontier stage, so a replay starts afresh without reading it.
        if (!stage_->isCurrent) return {};
        const auto saved = UnfinishedGameFile::read(Slot::Stage);
        // A file left by a different stage, or one without cells, also gives a fresh start. It is
        // not deleted here; the next save overwrites it.
        if (!saved || saved->stageIndex() != stage_->index || !saved->hasCells()) return {};
        GameProgress progress = saved->progress(*puzzle());
        // The stage gets its own copy of the cells, as the progress is returned to the caller.
        stage_->savedCells = progress.cells;
        return progress;
    }

    // The file is the frontier's: replaying an earlier stage leaves it alone.
    void save(const GameProgress& progress) override {
        if (stage_->isCurrent) UnfinishedGameFile::writeStageGame(*stage_, progress);
    }
    void discardSavedGame() override {
        if (stage_->isCurrent) UnfinishedGameFile::remove(Slot::Stage);
    }

    void finish(const Win& win) override {
        const bool atFrontier = stage_->isCurrent;
        if (atFrontier) {
            NotificationCenter::postNotification(notification::kGuankaFinished, std::to_string(stage_->index));
        }
        if (areSettingsStored()) discardSavedGame();
        // With a lastIndex of 9, winning index 8 offers a next stage and winning index 9 does not.
        showResult(GameResultScene::createGuankaFightResult(kLevelsBack, puzzle(), stage_->index, atFrontier,
                                                            stage_->index < stage_->lastIndex, win.nextStage));
    }

    bool moveToNext() override {
        // The source gives null beyond the frontier, so after a frontier win this succeeds only
        // once the frontier has moved on.
        Ref<GuankaItem> next = playableStage(source_, stage_->index + 1);
        if (!next) return false;
        stage_ = std::move(next);
        // The stage and the base's puzzle must change together: saving uses the stage, while the
        // screen draws the puzzle.
        setPuzzle(stage_->puzzle);
        return true;
    }

private:
    Ref<GuankaItem> stage_;
    GuankaSourceDelegate& source_;
};

}  // namespace

std::unique_ptr<PlayMode> PlayMode::collection(Ref<PuzzleItem> puzzle, GamePuzzleSourceDelegate& source,
                                               GameProgress start) {
    return puzzle ? std::make_unique<CollectionMode>(std::move(puzzle), source, std::move(start)) : nullptr;
}

std::unique_ptr<PlayMode> PlayMode::pastDay(Ref<PuzzleItem> puzzle, std::string date, bool forPoints) {
    return puzzle ? std::make_unique<PastDayMode>(std::move(puzzle), std::move(date), forPoints) : nullptr;
}

std::unique_ptr<PlayMode> PlayMode::today(Ref<PuzzleItem> puzzle, std::string date) {
    return puzzle ? std::make_unique<TodayMode>(std::move(puzzle), std::move(date)) : nullptr;
}

std::unique_ptr<PlayMode> PlayMode::stage(int index, GuankaSourceDelegate& source) {
    // The stage is checked before the mode is built, since its constructor reads through the
    // pointer.
    Ref<GuankaItem> stage = StageMode::playableStage(source, index);
    return stage ? std::make_unique<StageMode>(std::move(stage), source) : nullptr;
}

bool isDailyFightFirstTime(const std::string& date) {
    // Only the one stored result is compared. No result, or one of another date, gives true, even
    // if this date was won before that.
    const auto newest = DailyResultText::load();
    return !newest || newest->date != date;
}

}  // namespace pixtarn

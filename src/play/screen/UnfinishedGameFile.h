#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/Value.h"
#include "play/puzzle/GuankaItem.h"
#include "play/puzzle/PuzzleItem.h"

namespace pixtarn {

/// How far a game has come. The default is a fresh start.
struct GameProgress {
    static constexpr int kMistakeLimit = 3;
    static constexpr int kHintsPerGame = 3;

    int errors = 0;
    int hints = kHintsPerGame;
    int seconds = 0;
    /// Row by row: "-2" empty, "-1" an X, otherwise the palette index of the fill. None when nothing is marked.
    std::vector<std::string> cells{};
};

/// One saved game, and the only place that knows the keys of its file. There is a file for each kind of collection
/// puzzle, one for today's challenge and one for the frontier stage; each holds one game.
class UnfinishedGameFile {
public:
    enum class Slot { Black, Color, Daily, Stage };

    [[nodiscard]] static Slot slotOf(PuzzleType type) { return type == PuzzleTypeColor ? Slot::Color : Slot::Black; }
    [[nodiscard]] static std::string path(Slot slot);

    /// Nothing when the file is missing or damaged.
    [[nodiscard]] static std::optional<UnfinishedGameFile> read(Slot slot);
    [[nodiscard]] static std::optional<UnfinishedGameFile> read(PuzzleType type) { return read(slotOf(type)); }
    static void remove(Slot slot);

    // Each replaces its file, unless nothing is marked: then an earlier game stays.

    static void writeCollectionGame(const PuzzleItem& puzzle, const GameProgress& progress);
    static void writeDailyGame(const PuzzleItem& puzzle, const std::string& date, const GameProgress& progress);
    static void writeStageGame(const GuankaItem& stage, const GameProgress& progress);

    // For the screens that offer to continue a collection's game. A missing text is empty.

    [[nodiscard]] std::string puzzleName() const;
    [[nodiscard]] std::string collectionTitle() const;
    [[nodiscard]] std::string collectionPath() const;
    [[nodiscard]] bool isFromPack() const;
    /// Whether the three above are all there, so that the collection's list can be rebuilt.
    [[nodiscard]] bool namesItsCollection() const;
    /// Whether this is the game of that puzzle. Collections are told apart by their file names.
    [[nodiscard]] bool belongsTo(std::string_view collectionPath, int puzzleIndex) const;

    // For the play screen.

    /// The puzzle with the fields that its list had filled in. Null when the record is missing or malformed.
    [[nodiscard]] std::shared_ptr<PuzzleItem> puzzle() const;
    /// Overwrites those of the puzzle's level, names, paths, index and flags that the file holds.
    void describe(PuzzleItem& puzzle) const;
    /// Every value is in range for the puzzle, whatever the file says.
    [[nodiscard]] GameProgress progress(const PuzzleItem& puzzle) const;
    [[nodiscard]] std::string date() const;
    [[nodiscard]] std::optional<int> stageIndex() const;
    [[nodiscard]] bool hasCells() const;

private:
    explicit UnfinishedGameFile(ValueMap entries) : entries_(std::move(entries)) {}

    [[nodiscard]] std::string text(std::string_view key) const;
    [[nodiscard]] std::optional<int> number(std::string_view key) const;

    ValueMap entries_;
};

}  // namespace pixtarn

#pragma once

#include <string>

#include "library/collections/CollectionFile.h"
#include "library/collections/CollectionPassFile.h"
#include "play/screen/PlayDelegates.h"
#include "ui/LineInputLayer.h"
#include "ui/SceneBase2.h"

namespace pixtarn {

class ListView;
class TableCell;

/// The picture that stands for a kind of puzzle.
[[nodiscard]] constexpr const char* puzzleKindIcon(PuzzleType kind) {
    return kind == PuzzleTypeColor ? "block-icon-2.png" : "block-icon-1.png";
}

/// The puzzles of one collection with their solved marks and thumbnails. It stays on the stack under the play screen,
/// as its source of puzzles. A collection that cannot be read gives an empty list.
class PuzzleListScene : public GuardedScene, public GamePuzzleSourceDelegate, public LineInputLayerDelegate {
public:
    /// `isMore` says that the collection is a downloaded pack's.
    PuzzleListScene(std::string title, std::string path, PuzzleType type, bool isMore);
    [[nodiscard]] static Ref<PuzzleListScene> createPuzzleList(std::string title, std::string path, PuzzleType type,
                                                               bool isMore);
    [[nodiscard]] static Ref<Scene> createScene(std::string title, std::string path, PuzzleType type, bool isMore);

    std::shared_ptr<PuzzleItem> getPuzzleAtIndex(int index) override;
    bool hasNextPuzzle(int index) override { return index >= 0 && index < puzzleCount() - 1; }
    [[nodiscard]] bool areSolvedMarksStored() const override { return passFile_.isStored(); }
    /// Clears the marks and thumbnails of these puzzles, numbered from 1.
    bool didSelectLineNumber(int first, int last) override;
    /// The same for every range, unless one of them lies outside the collection: then nothing changes.
    bool didSelectLineNumbers(std::span<const NumberRange> numbers) override;

    /// Jumps so that the puzzle and the four after it are in view.
    void gotoItemAt(int index);

private:
    [[nodiscard]] int puzzleCount() const { return static_cast<int>(collection_.entries.size()); }
    [[nodiscard]] std::string_view playedEntry(int index) const;
    [[nodiscard]] std::string displayName(int index) const;

    void addTable();
    void fillRow(TableCell& row, int index) const;
    void rowTouched(int index);
    [[nodiscard]] Ref<Scene> createPlayScene(int index);
    void didNotifyGameFinished(const Value& object);

    void menuButtonClicked();
    void gotoLine();
    void didSwitchSelect(const std::string& parameter);
    void deleteImageAtLine();

    std::string title_;
    std::string path_;
    PuzzleType type_;
    bool isMore_;
    CollectionFile collection_;
    CollectionPassFile passFile_;
    HeaderLayer* header_;
    ListView* table_ = nullptr;
};

}  // namespace pixtarn

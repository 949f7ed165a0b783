/*
 * Puts a puzzle board on the screen for the board tests, operates its toolbar and cells by touch,
 * and turns marks and clue states back into short strings. A test first calls open, which builds a
 * rig around a puzzle and stores its board, and the other helpers then act on that board. Opening
 * again within a test replaces both pointers, so a test can run through several puzzles. The mode,
 * toolbar layout, saved marks and size of the board are chosen in that call.
 */
#pragma once

#include <gmock/gmock.h>

#include "services/SettingFactory.h"
#include "support/BoardRig.h"

namespace pixtarn {

using Strings = std::vector<std::string>;

inline constexpr bool kWithLimit = true;
inline constexpr bool kClassic = false;
// A "." is an empty cell, "#" a black fill and a digit the number of a colour, counted from 1.
inline const Strings kRabbit{".#.#.", ".#.#.", "#####", "#.#.#", "#####"};
inline const Strings kFlag{"112.2", "1.2.2", "33333", "..1..", "..1.."};

/// A board on the screen, with the automatic X off.
class BoardFixture : public testing::Test {
protected:
    BoardFixture() {
        // The services have to be prepared before a setting is written. With the automatic X on, a
        // finished line would gain marks that the expected rows do not contain.
        game.prepareServices();
        set(setting::kAutoFillEnable, false);
    }
    // Any complaint logged during a test makes it fail, even if all its own expectations hold.
    void TearDown() override { EXPECT_THAT(game.complaints(), testing::IsEmpty()); }

    void open(const Ref<PuzzleItem>& puzzle, bool limit, ToolbarType layout = ToolbarTypeNormal,
              const Strings& saved = {}, Size area = {}) {
        rig = game.showNode(std::make_shared<BoardRig>(puzzle, limit, layout, saved, area));
        board = rig->board;
    }
    static void set(std::string_view key, bool on) { SettingFactory::instance()->setValueForKey(key, on ? 1 : 0); }

    [[nodiscard]] Point at(Cell cell) const { return cellPoint(*board, cell); }
    void tap(Cell cell) { game.tap(at(cell)); }
    void drag(Cell from, Cell to) { game.drag(at(from), at(to), 16); }
    void useX() { game.tapImage("tb-X-btn.png"); }
    void useFill() { game.tapImage("tb-block.png"); }
    void useHint() { game.tapImage("tb-hint-btn.png"); }
    void undo() { game.tapImage("tb-undo-btn.png"); }
    /// The sounds of an action alone.
    Strings soundsOf(const std::function<void()>& action) {
        (void)game.takeSounds();
        action();
        return game.takeSounds();
    }

    /// A row as puzzles are drawn, with "x" for an X.
    [[nodiscard]] std::string row(int index) const {
        std::string text;
        for (int col = 0; col < board->util().cols; ++col) {
            const Mark mark = board->cellAt({col, index}).mark();
            // Without a palette the puzzle is black and white. Otherwise colour index 0 reads as
            // "1", which matches the way the puzzles are written.
            const char fill = board->puzzle()->palette.empty() ? '#' : static_cast<char>('1' + mark.index);
            text += mark.isFill() ? fill : mark.isCross() ? 'x' : '.';
        }
        return text;
    }
    [[nodiscard]] Strings rows() const {
        Strings all;
        for (int index = 0; index < board->util().rows; ++index) all.push_back(row(index));
        return all;
    }
    /// For each number of a line, "+" when it is done.
    [[nodiscard]] static std::string clues(const LeftTopPaneLayer& panel, int line) {
        std::string text;
        for (const NoteCellItem* number : panel.numbers(line)) text += number->isDoneItem() ? '+' : '-';
        return text;
    }

    Driver game;
    // Null until open has run, and the helpers that look at cells do not check for it.
    BoardRig* rig = nullptr;
    BoardLayer* board = nullptr;
};

}  // namespace pixtarn

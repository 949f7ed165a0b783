#include <benchmark/benchmark.h>

#include "support/BoardRig.h"

namespace pixtarn {
namespace {

/// A half-marked board on a 720 x 1280 screen. The arguments are its side and its number of colours.
struct Game {
    explicit Game(const benchmark::State& state, ToolbarType layout = ToolbarTypeNormal)
        : side(static_cast<int>(state.range(0))), puzzle(patternPuzzle(side, side, static_cast<int>(state.range(1)))) {
        driver.prepareServices();
        board = driver.showNode(std::make_shared<BoardRig>(puzzle, false, layout, saved))->board;
    }

    /// Times whole frames, drawn to the end, while the finger swings between two points.
    void swing(benchmark::State& state, Point from, Point to) {
        constexpr int kSteps = 40;
        driver.render();
        driver.touchDown(from);
        int frame = 0;
        for ([[maybe_unused]] auto pass : state) {
            const int step = kSteps - std::abs(++frame % (2 * kSteps) - kSteps);
            driver.touchMove(from + (to - from) * (static_cast<float>(step) / kSteps));
            driver.render();
        }
        state.counters["draw calls"] = static_cast<double>(driver.drawList().batches().size());
    }

    Driver driver;
    int side;
    Ref<PuzzleItem> puzzle;
    std::vector<std::string> saved = halfSolved(*puzzle);
    BoardLayer* board = nullptr;
};

/// With taking down the board before it.
void buildBoard(benchmark::State& state) {
    Game game(state);
    for ([[maybe_unused]] auto pass : state) {
        game.board->updateBoardWithPuzzle(game.puzzle, false, game.saved);
        game.driver.frame();
    }
}

/// One whole action: the mark, its clue checks, the automatic X and the win test.
void markCell(benchmark::State& state) {
    Game game(state, ToolbarTypeKeyboard);
    game.board->moveSelectCellTo(game.side / 2, game.side / 2 - 1);
    for ([[maybe_unused]] auto pass : state) game.board->toolBarBlock(DirectionTypeInPlace);
}

void dragFrame(benchmark::State& state) {
    Game game(state);
    game.swing(state, cellPoint(*game.board, {0, game.side - 3}),
               cellPoint(*game.board, {game.side - 1, game.side - 3}));
}

void panFrame(benchmark::State& state) {
    Game game(state);
    zoomInAt(game.driver, cellPoint(*game.board, {game.side / 2, game.side / 3}));
    game.swing(state, {300, 200}, {700, 400});
}

void largeBoards(benchmark::internal::Benchmark* run) {
    run->ArgNames({"side", "colors"})->Args({50, 0})->Args({40, 6})->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(buildBoard)->Apply(largeBoards);
BENCHMARK(markCell)->Apply(largeBoards);
BENCHMARK(dragFrame)->Apply(largeBoards);
BENCHMARK(panFrame)->Apply(largeBoards);

}  // namespace
}  // namespace pixtarn

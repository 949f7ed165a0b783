// Times of the solver, and the count of its allocations for each line.

#include <cstdlib>
#include <new>
#include <random>

#include <benchmark/benchmark.h>

#include "solver/Puzzle.h"

namespace {
std::size_t allocationCount = 0;
}

// Not inlined, or the compiler would see malloc() meet operator delete and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace pixtarn::solver {
namespace {

constexpr int kSide = 50;
constexpr std::size_t kPictureCount = 64;

std::vector<int> randomLine(std::mt19937& random, int length, int colors, unsigned percentFilled) {
    std::vector<int> line(length);
    for (int& cell : line) cell = random() % 100 < percentFilled ? 1 + static_cast<int>(random() % colors) : 0;
    return line;
}

/// Noise that line logic solves. With its many short groups it is harder than a drawing.
std::vector<Config> solvablePuzzles(int colors, unsigned percentFilled) {
    std::mt19937 random(1);
    std::vector<Config> puzzles;
    while (puzzles.size() < kPictureCount) {
        Picture picture(kSide);
        for (auto& row : picture) row = randomLine(random, kSide, colors, percentFilled);
        Config config = configOf(picture);
        if (Puzzle().solveColorOldPuzzle(config)) puzzles.push_back(std::move(config));
    }
    return puzzles;
}

void solve50x50(benchmark::State& state) {
    const auto puzzles = solvablePuzzles(static_cast<int>(state.range(0)), state.range(1));
    std::size_t next = 0;
    double sweeps = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Puzzle puzzle;
        benchmark::DoNotOptimize(puzzle.solveColorOldPuzzle(puzzles[next++ % puzzles.size()]));
        sweeps += puzzle.effort().sweeps;
    }
    state.counters["sweeps"] = {sweeps, benchmark::Counter::kAvgIterations};
}
BENCHMARK(solve50x50)
    ->ArgNames({"colors", "filled"})
    ->Args({1, 70})
    ->Args({1, 60})
    ->Args({12, 90})
    ->Unit(benchmark::kMillisecond);

/// 63 cells is the longest line that is solved a word at a time; 64 takes the recursion.
void solveLine(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    std::mt19937 random(1);
    const Clue clue = clueOf(randomLine(random, length, 1, 60));
    std::vector<CellMask> cells(length);
    OneLineSolver solver;
    if (!solver.Init(length, 2)) return state.SkipWithError("The line is too long");

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::ranges::fill(cells, allColors(2));
        const std::size_t before = allocationCount;
        benchmark::DoNotOptimize(solver.UpdateState(clue, cells));
        allocations += allocationCount - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}
BENCHMARK(solveLine)->ArgName("cells")->Arg(50)->Arg(63)->Arg(64);

}  // namespace
}  // namespace pixtarn::solver

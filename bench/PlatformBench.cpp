#include <benchmark/benchmark.h>

#include "support/Driver.h"

namespace pixtarn {
namespace {

/// What the frame loop does for a scene of 6,000 nodes before it hands the frame to the graphics driver.
void WalkAndBatch6000Nodes(benchmark::State& state) {
    Driver game;
    auto* page = game.showNode(Layer::create());
    for (int row = 0; row < 60; ++row) {
        for (int column = 0; column < 50; ++column) {
            auto* cell = page->addChild(ColorLayer::createAt(kBlack, {28.f * column, 28.f * row, 24, 24}));
            cell->addChild(Sprite::create("image/default/x-grid.png"), Point{12, 12})->scaleToSize({24, 24});
        }
    }
    for ([[maybe_unused]] auto _ : state) {
        game.frame();
        benchmark::DoNotOptimize(game.runtime().idleTime());
        state.counters["batches"] = static_cast<double>(game.drawList().batches().size());
    }
}
BENCHMARK(WalkAndBatch6000Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pixtarn

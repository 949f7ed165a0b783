#include <benchmark/benchmark.h>

#include "play/screen/PlayScene.h"
#include "services/KbUserDefault.h"
#include "services/SettingKeys.h"
#include "support/BoardPlay.h"
#include "support/SampleGames.h"

namespace pixtarn {
namespace {

/// From asking for a 50 x 50 puzzle to its first frame, drawn in the default window. The argument is the PuzzleType.
void OpenLargestPuzzle(benchmark::State& state) {
    const auto type = static_cast<PuzzleType>(state.range(0));
    sample::Collection collection(sample::target(50, 50, type), type);
    DriverOptions options;
    options.window = {960, 1280};
    Driver game(options);
    game.prepareServices();
    game.showNode(Layer::create());
    game.render();

    for ([[maybe_unused]] auto _ : state) {
        game.show(PlayScene::createScene(0, &collection));
        game.render();

        state.PauseTiming();
        if (!game.find<BoardLayer>()) state.SkipWithError("The first frame shows no board");
        game.pressBack();
        game.render();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenLargestPuzzle)->Arg(PuzzleTypeBlack)->Arg(PuzzleTypeColor)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Counts what is alive after the 2nd and after the 200th puzzle of one sitting.
void PlayPuzzlesInARow(benchmark::State& state) {
    constexpr int kPuzzles = 200;
    for ([[maybe_unused]] auto _ : state) {
        sample::Collection collection;
        collection.size = kPuzzles + 1;
        Driver game;
        game.prepareServices();
        // The hint badge, one texture more, would otherwise appear only at the third win.
        KbUserDefault::saveInt(3, setting::kGameWinNumberForAll);
        game.show(PlayScene::createScene(0, &collection));
        std::pair<int, int> early;
        for (int played = 1; played <= kPuzzles; ++played) {
            solveShownPuzzle(game);
            game.advance(0.5s);
            game.render();
            game.tapKey("RESULT_DIALOG_BTN_PLAY_NEXT");
            game.render();
            if (played == 2) early = {Node::liveCount(), Texture::liveCount()};
        }
        state.counters["extra_nodes"] = Node::liveCount() - early.first;
        state.counters["extra_textures"] = Texture::liveCount() - early.second;
    }
}
BENCHMARK(PlayPuzzlesInARow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pixtarn

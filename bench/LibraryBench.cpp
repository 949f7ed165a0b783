#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "library/collections/FolderItem.h"
#include "library/collections/PuzzleListScene.h"
#include "library/home/SplashScene.h"
#include "library/packs/DownloadedPackArchive.h"
#include "library/packs/PackListFile.h"
#include "library/stages/KbStageList.h"
#include "platform/widgets/TableView.h"
#include "play/screen/SolutionImage.h"
#include "services/ResourceStartupLoad.h"
#include "services/ScoreUtility.h"
#include "support/LibraryFiles.h"

namespace pixtarn {
namespace {

using Clock = std::chrono::steady_clock;
using SceneFactory = std::function<Ref<Scene>()>;

constexpr Size kWindow{960, 1280};
constexpr int kFrontier = 2999;
/// Design units a frame: a hard fling.
constexpr float kScrollSpeed = 120;

struct Game : Driver {
    Game() : Driver({.window = kWindow}) {
        prepareServices();
        unpackPuzzles(*this);
        show(Scene::create());
        render();
    }
};

/// The collection with the largest file, with every puzzle solved, so that each row loads a thumbnail.
SceneFactory heaviestCollection(PuzzleType kind) {
    const auto folders = FolderItem::folders(kind);
    const FolderItem folder = *std::max_element(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        return KbFileUtil::readFile(a.path).value().size() < KbFileUtil::readFile(b.path).value().size();
    });
    const auto list = PuzzleListScene::createPuzzleList({}, folder.path, kind, false);
    ValueArray marks;
    while (const auto puzzle = list->getPuzzleAtIndex(static_cast<int>(marks.size()))) {
        PuzzleThumbnail::write(*puzzle);
        marks.emplace_back("1");
    }
    putFile(KbFileUtil::getPuzzlePassRecordDirectory() + Utility::lastPathComponent(folder.path), dataFileText(marks));
    return [=] { return PuzzleListScene::createScene(folder.listTitle(), folder.path, kind, false); };
}

SceneFactory blackCollection() {
    return heaviestCollection(PuzzleTypeBlack);
}

SceneFactory colorCollection() {
    return heaviestCollection(PuzzleTypeColor);
}

SceneFactory stageMap() {
    ScoreUtility::getInstance()->setGuankaIndex(kFrontier);
    return KbStageList::createScene;
}

/// From the tap to the first drawn frame that has rows.
void Open(benchmark::State& state, SceneFactory (*prepare)()) {
    Game game;
    const SceneFactory createScene = prepare();
    for ([[maybe_unused]] auto _ : state) {
        sceneStack().pushScene(createScene());
        while (!game.find<TableViewCell>()) game.frame();
        game.render();

        state.PauseTiming();
        sceneStack().popScene();
        game.settle();
        state.ResumeTiming();
    }
}

/// One drawn frame of a fast scroll. Frames that bring in a new row are the slow ones, hence the percentile.
void Scroll(benchmark::State& state, SceneFactory (*prepare)()) {
    Game game;
    game.show(prepare()());
    game.advance(0.1s);
    TableView& table = *game.find<TableView>();
    std::vector<double> milliseconds;
    float step = kScrollSpeed;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = Clock::now();
        const float offset = table.contentOffset().y;
        if (offset + step > 0 || offset + step < table.topOffset()) step = -step;
        table.setContentOffset({0, offset + step});
        game.frame();
        game.render();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

std::string largestPack() {
    std::string largest;
    for (const std::string kind : {"black", "color"}) {
        const std::string folder = PIXTARN_SERVICE_FILE_DIR "/zazavezidov/" + kind + "/";
        const PackList packs = parsePackList(KbFileUtil::readFile(folder + kind + "puzzle.txt").value()).value();
        for (const MorePuzzleListItem& pack : packs) {
            const std::string archive = KbFileUtil::readFile(folder + pack.downloadName).value();
            if (archive.size() > largest.size()) largest = archive;
        }
    }
    return largest;
}

void InstallLargestPack(benchmark::State& state) {
    Game game;
    const std::string archive = largestPack();
    state.counters["bytes"] = static_cast<double>(archive.size());
    for ([[maybe_unused]] auto _ : state) {
        if (!installPackArchive(archive)) state.SkipWithError("the pack does not install");
    }
}

/// The check of the library files at every launch; with a collection lost, also its repair.
void CheckLibrary(benchmark::State& state) {
    Game game;
    const std::string lost = FolderItem::folders(PuzzleTypeBlack).front().path;
    for ([[maybe_unused]] auto _ : state) {
        if (state.range(0) != 0) {
            state.PauseTiming();
            KbFileUtil::deleteFile(lost);
            state.ResumeTiming();
        }
        SplashScene::restoreLibraryFiles();
    }
    if (!ResourceStartupLoad::holdsPuzzles(lost)) state.SkipWithError("the collection is not restored");
}

void inRealMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Open, BlackCollection, blackCollection)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(Open, ColorCollection, colorCollection)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(Open, StageMapAt3000, stageMap)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(Scroll, BlackCollection, blackCollection)->Apply(inRealMilliseconds)->Iterations(500);
BENCHMARK_CAPTURE(Scroll, ColorCollection, colorCollection)->Apply(inRealMilliseconds)->Iterations(500);
BENCHMARK_CAPTURE(Scroll, StageMapAt3000, stageMap)->Apply(inRealMilliseconds)->Iterations(500);
BENCHMARK(InstallLargestPack)->Apply(inRealMilliseconds);
BENCHMARK(CheckLibrary)->ArgName("lost")->Arg(0)->Arg(1)->Apply(inRealMilliseconds);

}  // namespace
}  // namespace pixtarn

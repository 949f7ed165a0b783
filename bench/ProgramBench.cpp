// Figures of the real program, taken from outside while it runs under Xvfb.

#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "library/collections/FolderItem.h"
#include "library/collections/PuzzleListScene.h"
#include "play/screen/UnfinishedGameFile.h"
#include "services/ColorDef.h"
#include "support/RealWindow.h"
#include "support/WholeGame.h"

namespace pixtarn {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Size kWindow{720, 1280};

/// The words of a file under /proc/<id>/.
std::vector<std::string> procWords(const Process& process, const std::string& file) {
    std::ifstream in("/proc/" + std::to_string(process.id()) + "/" + file);
    return {std::istream_iterator<std::string>(in), {}};
}

double peakMegabytes(const Process& process) {
    const auto words = procWords(process, "status");
    return std::stod(*(std::ranges::find(words, "VmHWM:") + 1)) / 1024;
}

double processorSeconds(const Process& process) {
    const auto words = procWords(process, "stat");
    return (std::stod(words.at(13)) + std::stod(words.at(14))) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// From the start of the process to the splash on the screen, on a new device or, with "played", on one that has
/// unpacked its puzzles before and so checks them at the launch.
void FirstFrame(benchmark::State& state) {
    const VirtualDesktop desktop(kWindow);
    const auto showsSplash = [&] { return desktop.screenshot().at(0, 0) == ColorDef::getSplashBackColor(); };
    const TemporaryFolder played;
    if (state.range(0) != 0) WholeGame(DriverOptions{.window = kWindow, .dataFolder = played.path()}).passSplash();
    for ([[maybe_unused]] auto _ : state) {
        while (showsSplash()) std::this_thread::sleep_for(10ms);
        const TemporaryFolder fresh;
        const auto start = Clock::now();
        const Process game(gameCommand(kWindow, (state.range(0) != 0 ? played : fresh).path()));
        while (!showsSplash()) std::this_thread::sleep_for(1ms);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(FirstFrame)->ArgName("played")->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// Leaves a half-marked game of the largest size in the folder, and tells where the button is that continues it.
Point saveLargestGame(const TemporaryFolder& data, std::optional<WholeGame>& twin) {
    twin.emplace(DriverOptions{.window = kWindow, .dataFolder = data.path()});
    twin->reachMainPage();
    const FolderItem folder = FolderItem::folders(PuzzleTypeBlack).back();
    const auto list = PuzzleListScene::createPuzzleList(folder.listTitle(), folder.path, PuzzleTypeBlack, false);
    Ref<PuzzleItem> puzzle;
    for (int index = 0; !puzzle || puzzle->rows * puzzle->cols < 50 * 50; ++index)
        puzzle = list->getPuzzleAtIndex(index);

    GameProgress progress;
    for (int row = 0; row < puzzle->rows; ++row) {
        for (const int value : puzzle->solution[row]) progress.cells.emplace_back(row % 2 ? "-2" : value ? "0" : "-1");
    }
    UnfinishedGameFile::writeCollectionGame(*puzzle, progress);
    twin->tapKey("MAIN_PAGE_BOTTOM_BTN_MENU");
    twin->pressBack();
    return twin->findText(getLocalString("FOLDER_LIST_ITEM_CONTINUE_GAME"))->screenBox().center();
}

void LargestBoard(benchmark::State& state) {
    constexpr auto kIdleTime = 5s;
    const VirtualDesktop desktop(kWindow);
    const TemporaryFolder data;
    std::optional<WholeGame> twin;
    const Point continueButton = saveLargestGame(data, twin);

    for ([[maybe_unused]] auto _ : state) {
        double emptyWindow = 0;
        {
            const Process window({"env", "SDL_VIDEODRIVER=x11", PIXTARN_EMPTY_WINDOW});
            std::this_thread::sleep_for(1s);
            emptyWindow = peakMegabytes(window);
        }
        const Process game(gameCommand(kWindow, data.path()));
        std::this_thread::sleep_for(5s);
        desktop.click(continueButton);
        std::this_thread::sleep_for(1s);
        if (desktop.screenshot().at(0, 0) != ColorDef::getSceneDefaultBackColor()) state.SkipWithError("no board");

        const double before = processorSeconds(game);
        std::this_thread::sleep_for(kIdleTime);
        state.counters["idle_percent"] = 100 * (processorSeconds(game) - before) / kIdleTime.count();
        state.counters["extra_mb"] = peakMegabytes(game) - emptyWindow;
    }
}
BENCHMARK(LargestBoard)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pixtarn

// The first launch: deciphering and unzipping the shipped archives, which the splash must hide.

#include <benchmark/benchmark.h>

#include "services/KbFileUtil.h"
#include "services/ReleaseServices.h"
#include "services/ResourceStartupLoad.h"
#include "services/SettingFactory.h"
#include "support/Sandbox.h"

namespace pixtarn {
namespace {

void unpackLibrary(benchmark::State& state) {
    const Sandbox sandbox;
    files::setAssetPath(PIXTARN_ASSET_DIR);
    KbFileUtil::createLaunchDirectories();
    for (auto _ : state) {
        ResourceStartupLoad::getInstance()->startLoad();
        ResourceStartupLoad::getInstance()->waitForWorkers();
        MainThread::drain();
    }
    if (!isSettingOn(setting::kResourceExtracted) || !isSettingOn(setting::kResourceExtractedExtra)) {
        state.SkipWithError("the archives did not unpack");
    }
    releaseServices();
}
// There is only one first launch in a sandbox, so each repetition makes one.
BENCHMARK(unpackLibrary)
    ->Iterations(1)
    ->Repetitions(15)
    ->DisplayAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pixtarn

// The web service over loopback with 100,000 accounts. The clients run in this process and share its cores.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "server/Server.h"
#include "server/ServiceClient.h"

namespace pixtarn::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAccounts = 100'000;
constexpr int kSamplesPerCall = 1000;
constexpr int kUploaders = 4;
constexpr auto kLoadTime = std::chrono::seconds(5);

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::unique_ptr<Server> startIn(const ScratchFolder& folder) {
    std::string reason;
    auto server =
        Server::start({.dataFolder = folder / "data", .allowTestCalls = true, .cheapPasswordHashes = true}, reason);
    if (!server) throw std::runtime_error(reason);
    return server;
}

struct Crowd {
    Crowd() {
        for (int made = 0; made < kAccounts; made += kSamplesPerCall) {
            const std::string answer = client.get(fmt::format("fctestscore.action?num={}", kSamplesPerCall));
            if (answer != R"({"code":"0"})") throw std::runtime_error(answer);
        }
        lastPlayer = tokenOf(client.signUp("Last"));
    }

    /// The first page of the stage or the score ranking, as the player in last place sees it.
    bool fetchRanking(std::size_t type) const {
        const std::string call = fmt::format("fcgetstatus.action?type={}&p=0&n=20&token={}", type % 2, lastPlayer);
        return client.get(call).find(R"("ranking":{)") != std::string::npos;
    }

    ScratchFolder folder;
    std::unique_ptr<Server> server = startIn(folder);
    ServiceClient client{server->port()};
    std::string lastPlayer;
};

/// Uploads ever higher scores until told to stop. Returns how many, or -1 when one was refused or lost.
int uploadUntil(const std::atomic<bool>& stop, const ServiceClient& client, const std::string& name) {
    const std::string token = tokenOf(client.signUp(name));
    int score = 0;
    while (!stop) {
        ++score;
        if (client.uploadStatus(token, score, 0) != kOk || scoreOf(client.logIn(name)) != score) return -1;
    }
    return score;
}

/// Arguments: ranking clients, uploading clients.
void rankings(benchmark::State& state) {
    const Crowd crowd;
    std::vector<std::vector<double>> latencies(state.range(0));
    std::vector<int> uploads(state.range(1));
    std::atomic<int> failures = 0;

    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> stop = false;
        std::vector<std::jthread> clients;
        for (std::vector<double>& own : latencies) {
            clients.emplace_back([&] {
                while (!stop) {
                    const auto start = Clock::now();
                    if (!crowd.fetchRanking(own.size())) ++failures;
                    own.push_back(millisecondsSince(start));
                }
            });
        }
        for (std::size_t i = 0; i < uploads.size(); ++i) {
            clients.emplace_back([&, i] { uploads[i] = uploadUntil(stop, crowd.client, fmt::format("Busy {}", i)); });
        }
        std::this_thread::sleep_for(kLoadTime);
        stop = true;
    }

    std::vector<double> all;
    for (const auto& own : latencies) all.insert(all.end(), own.begin(), own.end());
    std::ranges::sort(all);
    state.counters["rankings"] = {static_cast<double>(all.size()), benchmark::Counter::kIsRate};
    state.counters["p50_ms"] = all[all.size() / 2];
    state.counters["p99_ms"] = all[all.size() * 99 / 100];
    state.counters["uploads"] = {0, benchmark::Counter::kIsRate};
    for (int count : uploads) state.counters["uploads"].value += count;
    if (failures > 0) state.SkipWithError("a ranking request failed");
    if (std::ranges::count(uploads, -1) > 0) state.SkipWithError("an upload was refused or lost");
}
BENCHMARK(rankings)->Args({1, 0})->Args({32, kUploaders})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// What the game's first frame waits for. Argument: whether the database exists already.
void start(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const ScratchFolder folder;
        if (state.range(0) != 0) startIn(folder);
        const auto before = Clock::now();
        const auto server = startIn(folder);
        state.SetIterationTime(millisecondsSince(before) / 1000);
    }
}
BENCHMARK(start)->Arg(0)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pixtarn::server

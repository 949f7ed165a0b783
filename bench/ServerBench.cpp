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
constexpr int kGuessers = 48;
constexpr int kOwnersLogins = 50;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Only players made with `cheap` hashes log in quicker than real ones.
std::unique_ptr<Server> startIn(const ScratchFolder& folder, bool cheap = true) {
    std::string reason;
    auto server =
        Server::start({.dataFolder = folder / "data", .allowTestCalls = true, .cheapPasswordHashes = cheap}, reason);
    if (!server) throw std::runtime_error(reason);
    return server;
}

struct Crowd {
    explicit Crowd(bool cheap = true) : server(startIn(folder, cheap)) {
        for (int made = 0; made < kAccounts; made += kSamplesPerCall) {
            const std::string answer = client.get(fmt::format("fctestscore.action?num={}", kSamplesPerCall));
            if (answer != R"({"code":"0"})") throw std::runtime_error(answer);
        }
        lastPlayer = tokenOf(client.signUp("Last"));
    }

    /// The first page of the stage or the score ranking, as the player in last place sees it.
    bool fetchRanking(const ServiceClient& from, std::size_t type) const {
        const std::string call = fmt::format("fcgetstatus.action?type={}&p=0&n=20&token={}", type % 2, lastPlayer);
        return from.get(call).find(R"("ranking":{)") != std::string::npos;
    }

    /// A client of its own, as the server shares its work between client addresses.
    [[nodiscard]] ServiceClient clientAt(std::size_t number) const {
        return {client.port, fmt::format("127.0.1.{}", number)};
    }

    ScratchFolder folder;
    std::unique_ptr<Server> server;
    ServiceClient client{server->port()};
    std::string lastPlayer;
};

/// The median, the 99th percentile and the largest.
std::vector<double> percentiles(std::vector<double> values) {
    std::ranges::sort(values);
    return {values[values.size() / 2], values[values.size() * 99 / 100], values.back()};
}

/// Uploads ever higher scores until told to stop, checking each by logging in again, whose token the next upload
/// uses. Returns how many, or -1 when one was refused or lost.
int uploadUntil(const std::atomic<bool>& stop, const ServiceClient& client, const std::string& name) {
    std::string account = client.signUp(name);
    int score = 0;
    while (!stop) {
        ++score;
        if (client.uploadStatus(tokenOf(account), score, 0) != kOk) return -1;
        account = client.logIn(name);
        if (scoreOf(account) != score) return -1;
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
        for (std::size_t i = 0; i < latencies.size(); ++i) {
            clients.emplace_back([&, i] {
                const ServiceClient from = crowd.clientAt(i);
                while (!stop) {
                    const auto start = Clock::now();
                    if (!crowd.fetchRanking(from, latencies[i].size())) ++failures;
                    latencies[i].push_back(millisecondsSince(start));
                }
            });
        }
        for (std::size_t i = 0; i < uploads.size(); ++i) {
            clients.emplace_back([&, i] {
                uploads[i] = uploadUntil(stop, crowd.clientAt(latencies.size() + i), fmt::format("Busy {}", i));
            });
        }
        std::this_thread::sleep_for(kLoadTime);
        stop = true;
    }

    std::vector<double> all;
    for (const auto& own : latencies) all.insert(all.end(), own.begin(), own.end());
    state.counters["rankings"] = {static_cast<double>(all.size()), benchmark::Counter::kIsRate};
    const auto ordered = percentiles(all);
    state.counters["p50_ms"] = ordered[0];
    state.counters["p99_ms"] = ordered[1];
    state.counters["uploads"] = {0, benchmark::Counter::kIsRate};
    for (int count : uploads) state.counters["uploads"].value += count;
    if (failures > 0) state.SkipWithError("a ranking request failed");
    if (std::ranges::count(uploads, -1) > 0) state.SkipWithError("an upload was refused or lost");
}
BENCHMARK(rankings)->Args({1, 0})->Args({32, kUploaders})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// One address guesses at passwords from many connections without pause, while the last player logs in from
/// another, with real password hashes. Argument: 0 when every guess is for the last player's name, which is soon
/// refused without hashing, 1 when each connection guesses at a name of its own, which costs a hash every time.
void loginsUnderGuessing(benchmark::State& state) {
    const Crowd crowd(false);
    const ServiceClient guesser{crowd.client.port, "127.0.0.2"};
    const ServiceClient owner{crowd.client.port, "127.0.0.3"};
    std::vector<double> latencies;
    int failures = 0;
    std::atomic<int> guesses = 0;

    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> stop = false;
        std::vector<std::jthread> guessing;
        for (int i = 0; i < kGuessers; ++i) {
            guessing.emplace_back([&, i] {
                const std::string name = state.range(0) == 0 ? "Last" : fmt::format("Nobody {}", i);
                for (; !stop; ++guesses) guesser.logIn(name, "guess");
            });
        }
        for (int login = 0; login < kOwnersLogins; ++login) {
            const auto start = Clock::now();
            if (tokenOf(owner.logIn("Last")).empty()) ++failures;
            latencies.push_back(millisecondsSince(start));
        }
        stop = true;
    }

    const auto ordered = percentiles(latencies);
    state.counters["p50_ms"] = ordered[0];
    state.counters["p99_ms"] = ordered[1];
    state.counters["max_ms"] = ordered[2];
    state.counters["failures"] = failures;
    state.counters["guesses"] = {static_cast<double>(guesses), benchmark::Counter::kIsRate};
    static std::string failed;  // The message must outlive the run.
    failed = fmt::format("{} of {} logins of the player failed", failures, kOwnersLogins);
    if (failures > 0) state.SkipWithError(failed.c_str());
}
BENCHMARK(loginsUnderGuessing)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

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

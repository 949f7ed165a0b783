// The cipher, beside OpenSSL's DES in the same run, and the puzzle parser on the largest grids.

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/io/Base64.h"
#include "play/puzzle/PuzzleItem.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

constexpr int kSide = 50;
constexpr int kColors = 15;

/// Bytes a second, or 0 when the openssl command is missing.
double openSslSpeed() {
    const char* command =
        "openssl speed -mr -seconds 1 -bytes 16384 -provider legacy -provider default -evp des-ecb 2>/dev/null";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command, "r"), pclose);
    double speed = 0;
    char line[256];
    while (output && std::fgets(line, sizeof line, output.get())) std::sscanf(line, "+F:%*d:%*[^:]:%lf", &speed);
    return speed;
}

void decipherArchive(benchmark::State& state) {
    std::mt19937 random(1);
    std::string archive(size_t{1} << 20, '\0');
    for (char& byte : archive) byte = static_cast<char>(random());

    for (auto _ : state) benchmark::DoNotOptimize(Utility::decryptData(archive));

    const int64_t bytes = state.iterations() * std::ssize(archive);
    state.SetBytesProcessed(bytes);
    if (const double reference = openSslSpeed(); reference > 0) {
        state.counters["openssl_MB"] = reference / 1e6;
        state.counters["times_openssl"] = {static_cast<double>(bytes) / reference, benchmark::Counter::kIsRate};
    }
}
BENCHMARK(decipherArchive)->Iterations(50)->Unit(benchmark::kMillisecond);

/// With as many clue numbers as a line can have: every other cell filled, or every cell in another colour.
std::string busiestRecord(PuzzleType type) {
    const bool color = type == PuzzleTypeColor;
    std::string palette;
    for (int i = 0; color && i < kColors; ++i) palette += fmt::format("#{:06X} ", i * 0x111111);
    std::string line;
    for (int i = 0; i < (color ? kSide : kSide / 2); ++i) line += color ? fmt::format("1 {} ", i % kColors) : "1 ";
    std::string clues;
    for (int i = 0; i < kSide; ++i) clues += line + ",";
    const std::string cells(color ? kSide * kSide / 2 : kSide * kSide / 8 + 1, '\x5A');
    return fmt::format("{0};{0};{1};{2};{2};{3}", kSide, palette, clues, base64Encode(cells));
}

void parseRecord(benchmark::State& state, PuzzleType type) {
    const std::string record = busiestRecord(type);
    if (!PuzzleItem::parsePuzzle(record, type)) state.SkipWithError("the record is malformed");
    for (auto _ : state) benchmark::DoNotOptimize(PuzzleItem::parsePuzzle(record, type));
}
BENCHMARK_CAPTURE(parseRecord, black50x50, PuzzleTypeBlack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(parseRecord, color50x50, PuzzleTypeColor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pixtarn

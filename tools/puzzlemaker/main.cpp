/*
 * Turns the command line into one run of the puzzle maker. The puzzles are made once, in memory,
 * and every requested output is then written from that same list. Outputs are independent options,
 * and a run without them still makes the puzzles. Failures travel as exceptions up to main, which
 * prints the message and returns 1.
 */
#include <exception>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "puzzlemaker/BlindSample.h"
#include "puzzlemaker/ContactSheet.h"
#include "puzzlemaker/Maker.h"
#include "puzzlemaker/Publisher.h"

namespace {

using namespace pixtarn::maker;

// An empty path means that its output is not wanted. The values set here are the defaults of the
// command line.
struct Options {
    std::string sources;
    std::string fonts = "/usr/share/fonts";
    std::string archives;
    std::string serviceFiles;
    std::string sheets;
    std::string blindSheets;
    std::string blindKey;
    std::size_t sampleSize = 200;
    std::uint64_t seed = 1;
};

// The sheets and the key are written from the same drawn sample, which is what makes their numbers
// agree.
void writeBlindSample(const std::vector<PuzzleList>& lists, const Options& options) {
    const auto sample = drawSample(lists, options.sampleSize, options.seed);
    writeBlindSheets(lists, sample, options.blindSheets);
    std::ofstream key(options.blindKey);
    key << sampleKey(lists, sample);
    // A failed open or write leaves the stream in a failed state, so this one check after the
    // flush covers both.
    if (!key.flush()) throw std::runtime_error("cannot write " + options.blindKey);
}

void make(const Options& options) {
    const auto lists = makePuzzles(readCatalogue(options.sources), options.fonts, std::thread::hardware_concurrency());
    if (!options.archives.empty()) writeArchives(lists, options.archives);
    if (!options.serviceFiles.empty()) writeServiceFiles(lists, options.serviceFiles);
    if (!options.blindSheets.empty()) writeBlindSample(lists, options);
    if (options.sheets.empty()) return;
    std::filesystem::create_directories(options.sheets);
    for (const PuzzleList& list : lists) {
        // The list's file name without its extension becomes the base path: "a.txt" gives "a"
        // inside the sheets folder.
        writeContactSheets(list.pictures, options.sheets / std::filesystem::path(list.file).stem());
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App app("Makes Pixtarn's puzzles from drawings and picture fonts, and proves each one fair.");
        app.add_option("sources", options.sources, "The folder with contents.txt")->required();
        app.add_option("--fonts", options.fonts, "Where to look for the picture fonts")->capture_default_str();
        app.add_option("--archives", options.archives, "Write the game's archives into this folder");
        app.add_option("--service-files", options.serviceFiles, "Write the web service's files into this folder");
        app.add_option("--sheets", options.sheets, "Write contact sheets into this folder");
        auto* blind = app.add_option("--blind", options.blindSheets,
                                     "Write numbered sheets of a random sample, for a judge who names what they show");
        app.add_option("--blind-key", options.blindKey, "Write what each number of the blind sheets is to this file")
            ->needs(blind);
        // Together with the needs() above, this makes either blind option without the other a
        // parse error. It has to wait until --blind-key is registered.
        blind->needs(app.get_option("--blind-key"));
        app.add_option("--sample", options.sampleSize, "How many puzzles the blind sheets show")->capture_default_str();
        app.add_option("--seed", options.seed, "Which sample: the same seed draws the same puzzles")
            ->capture_default_str();
        // On a parse error or --help the macro returns from main with CLI11's own exit code, so
        // make() never sees half-filled options.
        CLI11_PARSE(app, argc, argv);
        make(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

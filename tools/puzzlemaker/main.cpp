#include <exception>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "puzzlemaker/ContactSheet.h"
#include "puzzlemaker/Maker.h"
#include "puzzlemaker/Publisher.h"

namespace {

using namespace pixtarn::maker;

struct Options {
    std::string sources;
    std::string fonts = "/usr/share/fonts";
    std::string archives;
    std::string serviceFiles;
    std::string sheets;
};

void make(const Options& options) {
    const auto lists = makePuzzles(readCatalogue(options.sources), options.fonts, std::thread::hardware_concurrency());
    if (!options.archives.empty()) writeArchives(lists, options.archives);
    if (!options.serviceFiles.empty()) writeServiceFiles(lists, options.serviceFiles);
    if (options.sheets.empty()) return;
    std::filesystem::create_directories(options.sheets);
    for (const PuzzleList& list : lists) {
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
        CLI11_PARSE(app, argc, argv);
        make(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

// Renders the game's widgets, dialogs and screens to PNG files, for a look at a window size and a language.

#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Shots.h"
#include "TextFaults.h"

namespace {

using namespace pixtarn;

/// What went wrong, if anything.
std::vector<std::string> render(const Shot& shot, const DriverOptions& options, const std::filesystem::path& file) {
    // An exception from one of these steps becomes the shot's only complaint, so the shots after
    // it are still rendered.
    try {
        std::filesystem::create_directories(file.parent_path());
        // Each shot gets a driver of its own, gone on return, so nothing staged in it reaches the
        // next shot.
        Driver driver(options);
        driver.prepareServices();
        shot.stage(driver);
        driver.saveScreenshot(file.string());
        // Looked for after saving, so that a shot with faults still leaves its picture to look at.
        std::vector<std::string> faults = textFaults(driver);
        for (std::string& complaint : driver.complaints()) faults.push_back(std::move(complaint));
        return faults;
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    // Must start with two numbers, because both are read below even when --size is not given. The
    // text in default_str is only for the help and has to change along with them.
    std::vector<int> size{720, 1280};
    std::string folder = "gallery-shots";
    std::string filter;

    CLI::App app(
        "Renders widgets, dialogs and screens to PNG files. Fails when a text does not fit or anything is missing.");
    app.add_option("--size", size, "Window in pixels")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(100, 4096))
        ->type_name("WIDTHxHEIGHT")
        ->default_str("720x1280");
    app.add_option("--language", options.locale, "Locale, such as de, ja or zh-tw")->capture_default_str();
    app.add_option("--out", folder, "Folder for the pictures")->capture_default_str();
    app.add_option("filter,--filter", filter, "Only the shots whose name contains this");
    CLI11_PARSE(app, argc, argv);
    options.window = {static_cast<float>(size[0]), static_cast<float>(size[1])};

    std::vector<Shot> shots = ShotArea::allShots();
    // An empty filter is found at position 0 of any name, so without one all shots stay.
    std::erase_if(shots, [&](const Shot& shot) { return shot.name.find(filter) == std::string::npos; });
    if (shots.empty()) {
        fmt::print(stderr, "No shot has \"{}\" in its name.\n", filter);
        return 1;
    }

    bool clean = true;
    for (const Shot& shot : shots) {
        const auto file = std::filesystem::absolute(folder) / (shot.name + ".png");
        const auto complaints = render(shot, options, file);
        // Standard output gets only the paths of shots without complaints, while the complaints go
        // to standard error under the shot's name.
        if (complaints.empty()) fmt::print("{}\n", file.string());
        for (const std::string& complaint : complaints) fmt::print(stderr, "{}: {}\n", shot.name, complaint);
        clean = clean && complaints.empty();
    }
    return clean ? 0 : 1;
}

/*
 * Turns the command line into Options, or into an EarlyExit that tells the caller what to print
 * and which code to end with. Defaults go in first, CLI11 writes the given values over them, and
 * the window size and data folder are checked after parsing.
 */
#include "desktop/Options.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "BuildSettings.h"

namespace pixtarn {
namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

// The whole text must be a number: "720px" stops the parser before the end and is refused, as is a
// number too large for an int. Both limits are allowed values.
std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool valid = error == std::errc{} && end == text.data() + text.size();
    return valid && side >= kSmallestSide && side <= kLargestSide ? std::optional<float>(side) : std::nullopt;
}

// Splits at the first "x", so in "720x1280x2" the height would be "1280x2", which parseSide()
// refuses.
std::optional<Size> parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

// A relative XDG_DATA_HOME is passed over in favour of HOME. The result is empty when neither
// helps.
std::string defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/pixtarn";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/pixtarn";
    return {};
}

}  // namespace

std::variant<Options, EarlyExit> parseOptions(int argc, const char* const* argv) {
    Options options{.dataFolder = defaultDataFolder()};
    std::optional<std::string> size;

    CLI::App app("Pixtarn, a picture-logic puzzle game.", "pixtarn");
    app.add_option("--size", size, "Window size, such as 720x1280")->option_text("WxH");
    app.add_option("--data", options.dataFolder, "Folder for progress and settings")->option_text("DIR");
    app.add_option("--service", options.serviceUrl, "A shared web service in place of the built-in one")
        ->option_text("URL");
    app.set_version_flag("--version", fmt::format("pixtarn {}", build::kVersion));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return EarlyExit{0, app.help()};
    } catch (const CLI::ParseError& error) {
        // The version text arrives here too, as an exception with code 0; the parser's various
        // error codes all become kUsageError. Help is caught before this because its exception is
        // also a ParseError.
        return EarlyExit{error.get_exit_code() == 0 ? 0 : kUsageError, error.what()};
    }

    if (size) options.windowSize = parseSize(*size);
    if (size && !options.windowSize) {
        return EarlyExit{kUsageError, fmt::format("--size takes WxH, each from {} to {}", kSmallestSide, kLargestSide)};
    }
    // Checked after parsing, so that --data can make up for a missing home folder.
    if (options.dataFolder.empty()) return EarlyExit{kUsageError, "there is no home folder; name one with --data"};
    return options;
}

}  // namespace pixtarn

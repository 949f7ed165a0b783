// Gives one text to every reader of the solver. Whatever they accept is solved and asked for hints, and a solution must
// agree with both.

#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "services/Utility.h"
#include "solver/ConfigReaders.h"
#include "solver/Puzzle.h"

namespace pixtarn::solver {
namespace {

/// A short text can name a puzzle of a million cells; solving those would only slow the search.
constexpr int kMostCellsSolved = 10'000;

void require(bool condition) {
    if (!condition) std::abort();
}

void requireSameGroups(const std::vector<Clue>& given, const std::vector<Clue>& shown) {
    for (std::size_t line = 0; line < given.size(); ++line) {
        Clue visible = given[line];
        // A group of no cells lets its neighbours of one colour touch, and they then show as one.
        if (std::erase_if(visible, [](Group group) { return group.count == 0; }) > 0 && visible.size() > 1) continue;
        std::erase_if(visible, [](Group group) { return group.color == 0; });
        require(visible == shown[line]);
    }
}

void check(const std::optional<Config>& config) {
    if (!config) return;
    require(config->isWellFormed());
    if (config->rows * config->cols > kMostCellsSolved) return;

    std::vector<HintResult> hints;
    Picture hinted;
    Picture solution;
    const bool consistent = Puzzle().hintColorPuzzle(*config, hints, hinted);
    if (!Puzzle().solveColorPuzzle(*config, solution)) return;

    require(consistent);
    for (const HintResult& hint : hints) require(!paintHint(hint, solution));
    const Config shown = configOf(solution);
    requireSameGroups(config->rowGroups, shown.rowGroups);
    requireSameGroups(config->colGroups, shown.colGroups);
}

std::optional<Config> readAsFile(const std::string& text, bool black) {
    std::istringstream file(text);
    Puzzle puzzle;
    if (!(black ? puzzle.ReadBlack(file) : puzzle.ReadColored(file))) return std::nullopt;
    return puzzle.state();
}

/// "o,#ff0000;r,1 0;c,1 0": each field is a key and its array.
ValueMap asDictionary(const std::string& text) {
    ValueMap dictionary;
    for (const auto& field : Utility::split(text, ";")) {
        const auto pieces = Utility::split(field, ",");
        if (!pieces.empty()) dictionary[pieces.front()] = ValueArray(pieces.begin() + 1, pieces.end());
    }
    return dictionary;
}

}  // namespace
}  // namespace pixtarn::solver

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pixtarn::solver;
    const std::string text(data, data + size);
    check(readBlackPuzzleConfigFromString(text));
    check(readColorPuzzleConfigFromString(text));
    check(readPuzzleConfigFromDictionary(asDictionary(text)));
    check(readAsFile(text, true));
    check(readAsFile(text, false));
    return 0;
}

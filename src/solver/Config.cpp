#include "solver/Config.h"

namespace pixtarn::solver {
namespace {

bool isEmptyOrSized(const MaskGrid& grid, int lines, int length) {
    const auto hasLength = [length](const auto& line) { return std::ssize(line) == length; };
    return grid.empty() || (std::ssize(grid) == lines && std::ranges::all_of(grid, hasLength));
}

}  // namespace

bool Config::hasValidSize() const {
    return std::min(rows, cols) >= 1 && std::max(rows, cols) <= kMaxLineLength;
}

bool Config::isWellFormed() const {
    return hasValidSize() && colorCount >= 1 && std::ssize(colors) >= colorCount && std::ssize(rowGroups) == rows &&
           std::ssize(colGroups) == cols && isEmptyOrSized(rowGrid, rows, cols) && isEmptyOrSized(colGrid, cols, rows);
}

void Config::createMissingGrids() {
    if (rowGrid.empty()) rowGrid.assign(rows, std::vector(cols, allColors(colorCount)));
    if (colGrid.empty()) colGrid.assign(cols, std::vector(rows, allColors(colorCount)));
}

int Config::indexOfColor(Rgb color) const {
    const auto found = std::ranges::find(colors, color);
    return found == colors.end() ? 0 : static_cast<int>(found - colors.begin());
}

Clue clueOf(std::span<const int> line) {
    Clue clue;
    int previous = 0;
    for (const int color : line) {
        if (color != 0 && color != previous) clue.push_back({0, color});
        if (color != 0) ++clue.back().count;
        previous = color;
    }
    return clue;
}

Config configOf(const Picture& picture) {
    Config config;
    config.rows = static_cast<int>(picture.size());
    config.cols = picture.empty() ? 0 : static_cast<int>(picture.front().size());

    int highestColor = 1;
    for (const auto& row : picture) {
        config.rowGroups.push_back(clueOf(row));
        for (const Group& group : config.rowGroups.back()) highestColor = std::max(highestColor, group.color);
    }
    std::vector<int> column(config.rows);
    for (int col = 0; col < config.cols; ++col) {
        for (int row = 0; row < config.rows; ++row) column[row] = picture[row][col];
        config.colGroups.push_back(clueOf(column));
    }

    config.colorCount = highestColor + 1;
    config.colors.assign(config.colorCount, kBlack);
    config.colors.front() = kWhite;
    return config;
}

}  // namespace pixtarn::solver

/*
 * Collects the shots of all areas in one list and hands out a sorted copy.
 */
#include "Shots.h"

#include <algorithm>

namespace pixtarn {

namespace {

std::vector<Shot>& registry() {
    // Created on first use, because areas in other source files register during static
    // initialization, whose order across files is not fixed.
    static std::vector<Shot> shots;
    return shots;
}

}  // namespace

ShotArea::ShotArea(const std::string& area, std::vector<Shot> shots) {
    for (Shot& shot : shots) registry().push_back({area + "-" + shot.name, std::move(shot.stage)});
}

std::vector<Shot> ShotArea::allShots() {
    std::vector<Shot> shots = registry();
    std::ranges::sort(shots, {}, &Shot::name);
    return shots;
}

}  // namespace pixtarn

/*
 * Runs one input per call against a single game that lives as long as the process, so whatever a
 * `fuzz` leaves behind in scenes or files is still there for the next input.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/Driver.h"

namespace pixtarn {

/// Each fuzzer defines this.
void fuzz(Driver& game, std::string_view input);

inline void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace pixtarn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pixtarn::Driver game;
    // Runs for the first input, and again if one has emptied the scene stack.
    if (!pixtarn::sceneStack().runningScene()) {
        game.prepareServices();
        game.show(pixtarn::Scene::create());
    }
    pixtarn::fuzz(game, {reinterpret_cast<const char*>(data), size});
    (void)game.takeSounds();
    (void)game.takeHostCalls();
    return 0;
}

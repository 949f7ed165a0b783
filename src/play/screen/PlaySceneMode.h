#pragma once

namespace pixtarn {

/// A collection's puzzle, a past day's challenge, today's challenge, a numbered stage.
enum PlaySceneMode : int {
    PlaySceneModePuzzle,
    PlaySceneModeOldDailyFight,
    PlaySceneModeDailyFight,
    PlaySceneModeGuanka,
};

}  // namespace pixtarn

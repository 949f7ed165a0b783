#pragma once

#include <string>

namespace pixtarn {

/// A puzzle's difficulty. Files may hold any number here, and 0 stands for "not set".
enum GameLevelType : int {
    GameLevelTypeBeginner = 1,
    GameLevelTypeEasy,
    GameLevelTypeNormal,
    GameLevelTypeHard,
    GameLevelTypeExpert,
    GameLevelTypeEvil,
    GameLevelTypeExtreme,
};

/// The localised name of difficulty 1 to 6; any other value is named like 5.
[[nodiscard]] std::string getGameLevelStrBy(int level);

}  // namespace pixtarn

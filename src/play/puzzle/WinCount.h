#pragma once

/// The number of games that the player has won, and the rules that hang on it: a beginner has unlimited hints and sees
/// fewer advertisements.
namespace pixtarn::wins {

[[nodiscard]] int count();
/// Counts up to 30 and stays there.
void addOne();

/// From the third win on, hints are counted.
[[nodiscard]] bool isPast2Puzzles();
/// From the fourth win on, the host is asked for the advertisements of a regular player.
[[nodiscard]] bool isRegularPlayer();

void showFullAds();
/// The full-screen advertisement at the start of a game, from the seventh win on.
void showFullBig();
void showReward();

}  // namespace pixtarn::wins

#pragma once

namespace pixtarn {

/// The tag of the play screen's layer within its scene.
inline constexpr int PlaySceneTag = 20170716;

/// What the advertisement bridge needs of the node with that tag.
class RewardReceiver {
public:
    virtual ~RewardReceiver() = default;

    /// A reward was granted `seconds` ago: give the player one hint.
    virtual void addRewardDelay(float seconds) = 0;
    /// The reward was refused: say so.
    virtual void addRewardFailShowText() = 0;
};

}  // namespace pixtarn

#pragma once

#include "platform/scene/Application.h"

namespace pixtarn {

/// The game as its host sees it. It sets the screen up and shows the splash, saves the game when the player turns
/// away, and takes every service with it when it is destroyed.
class GameApplication final : public Application {
public:
    GameApplication() = default;
    ~GameApplication() override;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    [[nodiscard]] SurfaceAttributes surfaceAttributes() const override;
    [[nodiscard]] bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace pixtarn

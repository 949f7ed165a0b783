/*
 * Keeps one data folder through a test while the game on it is started again and again, so later
 * launches find what earlier ones saved. Each launch closes the running game first, and TearDown
 * demands that the last one logged no complaint.
 */
#pragma once

#include <gmock/gmock.h>

#include "services/KbUserDefault.h"
#include "services/SettingKeys.h"
#include "support/WholeGame.h"

namespace pixtarn {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// One device, on which the game can be closed and started again.
class Journey : public testing::Test {
protected:
    void launch(const std::string& serviceUrl = {}) {
        game.emplace(DriverOptions{.dataFolder = data.path(), .serviceUrl = serviceUrl});
    }
    void launchToMainPage(const std::string& serviceUrl = {}) {
        launch(serviceUrl);
        game->reachMainPage();
    }
    void TearDown() override {
        if (game) {
            EXPECT_THAT(game->complaints(), IsEmpty());
        }
    }

    template <typename Screen>
    [[nodiscard]] bool isOn() const {
        return game->find<Screen>() != nullptr;
    }

    // Declared before the game, so the folder is destroyed after it and is still there when the
    // game closes.
    TemporaryFolder data;
    std::optional<WholeGame> game;
};

}  // namespace pixtarn

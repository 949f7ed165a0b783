#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "server/Server.h"
#include "services/LocalizableUtil.h"
#include "services/ResourceStartupLoad.h"
#include "support/BoardPlay.h"

// Runs the application from its launch. Link pixtarn_whole_game to use it.

namespace pixtarn {

/// The web service with the game's own daily puzzles and packs, on a database of its own.
class LocalService {
public:
    LocalService() {
        std::string reason;
        server_ = server::Server::start(
            {.dataFolder = data_.path(), .filesFolder = PIXTARN_SERVICE_FILE_DIR, .cheapPasswordHashes = true}, reason);
        if (!server_) throw std::runtime_error(reason);
    }

    [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }

private:
    TemporaryFolder data_;
    std::unique_ptr<server::Server> server_;
};

/// One run of the game, from the splash on. Its end is that of closing the window.
class WholeGame : public Driver {
public:
    explicit WholeGame(DriverOptions options) : Driver(std::move(options)) {
        launch(std::make_unique<GameApplication>());
    }

    /// To the help pages on a first launch, otherwise to the main page, with the puzzles unpacked.
    void passSplash() {
        advance(1s);
        ResourceStartupLoad::getInstance()->waitForWorkers();
        advance(2100ms);
        settle();
    }

    /// Also past the help pages and the hint of a first launch.
    void reachMainPage() {
        passSplash();
        if (shows("HELP_SCENE_SKIP")) tapKey("HELP_SCENE_SKIP");
        if (shows("MAIN_PAGE_FIRST_TIME_TEXT")) tapKey("BTN_CANCEL");
    }

    /// From the main page to a puzzle of the first black-and-white folder, counted from 1.
    void openBeginnerPuzzle(int number) {
        tapKey("MAIN_PAGE_BLOCK_TITLE_BLACK");
        tapKey("FOLDER_LIST_ITEM_BEGINNER");
        tapText(formatLocalString("PUZZLE_LIST_ITEM_TITLE", number));
    }

    /// Solves the board that is shown and waits for the result screen.
    void win() {
        solveShownPuzzle(*this);
        advance(100ms);
        settle();
    }

    /// Lets a page that has just come in ask the service, get its answers and lay itself out.
    void load() {
        advance(500ms);
        waitForNetwork();
        advance(200ms);
    }
};

}  // namespace pixtarn

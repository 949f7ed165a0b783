// Plays the real program in a real window. A twin of the game runs in this process: it tells where to click, and what
// the window must show before the next step.

#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "support/RealWindow.h"
#include "support/WholeGame.h"

namespace pixtarn {
namespace {

constexpr Size kWindow{540, 960};

// Counts the pixels whose channel differences add up to more than 6, so being off by 2 in each
// channel still passes. Both images must have the same size, because the two pointers advance
// together.
int differingPixels(const Image& a, const Image& b) {
    int count = 0;
    for (const Color *p = a.row(0), *q = b.row(0); p != a.row(a.height()); ++p, ++q) {
        count += std::abs(p->r - q->r) + std::abs(p->g - q->g) + std::abs(p->b - q->b) > 6;
    }
    return count;
}

// Every step goes to both the twin and the window, and the next one waits until their pictures
// agree. What a test then asks of the twin also holds for what the window shows.
class RealWindowTest : public testing::Test {
protected:
    // May be called again to restart both. The two data folders outlive the programs, so each
    // resumes from its own saved state. The real game must have ended before, since a second copy
    // is refused.
    void start() {
        twin.emplace(DriverOptions{.window = kWindow, .dataFolder = twinData.path()});
        twin->passSplash();
        game.emplace(gameCommand(kWindow, data.path()));
        awaitSamePicture();
    }

    /// Twice in a row, since the last frames of a transition look finished but take no input yet.
    void awaitSamePicture() {
        twin->advance(4s);
        // Taken once: the twin stands still while the window is polled, so only the window has to
        // catch up.
        const Image expected = twin->screenshot();
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (int matches = 0; matches < 2;) {
            std::this_thread::sleep_for(150ms);
            const Image shown = desktop.screenshot();
            // One mismatch sets the count back to 0, so the two matches have to be consecutive.
            matches = differingPixels(shown, expected) < 20 ? matches + 1 : 0;
            if (std::chrono::steady_clock::now() > deadline) {
                (void)(shown.savePng("window-shown.png") && expected.savePng("window-expected.png"));
                throw std::runtime_error("the window shows window-shown.png, not window-expected.png");
            }
        }
    }

    // Takes design units, which both the twin and the virtual desktop understand.
    void click(Point point) {
        twin->tap(point);
        desktop.click(point);
        awaitSamePicture();
    }
    void clickText(const std::string& text) {
        // The real window gives only pixels, so the twin is asked where a text is.
        const Label* label = twin->findText(text);
        if (!label) throw std::runtime_error("not on the screen: " + text);
        click(label->screenBox().center());
    }
    void clickKey(std::string_view textKey) { clickText(getLocalString(textKey)); }

    // The missing cells are listed once, before the first click. The limit is tested ahead of each
    // click: with 3, the fourth cell returns. SIZE_MAX in effect means no limit.
    void fillCells(std::size_t atMost) {
        for (const Cell cell : missingFills(shownBoard(*twin))) {
            if (atMost-- == 0) return;
            click(cellPoint(shownBoard(*twin), cell));
        }
    }

    // The order matters at the end of a test, as members are destroyed in reverse: the twin and
    // the game go first, then the desktop that shows the game, and the data folders last.
    TemporaryFolder data;
    TemporaryFolder twinData;
    VirtualDesktop desktop{kWindow};
    std::optional<Process> game;
    std::optional<WholeGame> twin;
};

TEST_F(RealWindowTest, FirstLaunchToAWonPuzzleWithATerminationInBetween) {
    start();
    clickKey("HELP_SCENE_SKIP");
    clickKey("OK");
    clickKey("FOLDER_LIST_ITEM_BEGINNER");
    clickText(formatLocalString("PUZZLE_LIST_ITEM_TITLE", 1));
    fillCells(3);
    // The first game still runs and holds the lock on this folder.
    EXPECT_EQ(Process({PIXTARN_PROGRAM, "--data", data.path()}).finish(), 1) << "a second copy must stay out";
    // A process killed by the signal would give 128 + 15 = 143, so 0 shows that the game handled
    // it and ended by itself.
    ASSERT_EQ(game->finish(SIGTERM), 0);

    start();
    clickKey("FOLDER_LIST_ITEM_CONTINUE_GAME");
    // Continues from the three cells filled before the termination. If they had been lost, the
    // window would differ from the twin.
    fillCells(SIZE_MAX);
    EXPECT_TRUE(twin->shows("RESULT_DIALOG_WIN"));

    twin->pressBack();
    VirtualDesktop::pressKey("Escape");
    awaitSamePicture();
    EXPECT_TRUE(twin->showsImage("0.jpg"));
    EXPECT_EQ(game->finish(SIGINT), 0);
    // Looks at the real game's own files, which comparing pictures cannot cover.
    EXPECT_TRUE(files::fileExists(data.path() + "RootDirectory/puzzlepass/exercise_black_5x5/0.jpg"));
}

}  // namespace
}  // namespace pixtarn

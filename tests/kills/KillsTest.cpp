// Kills the real program while it is being played, and fills its disk. Nothing that was written may be lost.
// PIXTARN_KILLS in the environment sets the number of kills.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/io/Files.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/PropertyList.h"
#include "services/CipheredNumberText.h"
#include "services/SettingKeys.h"
#include "support/RealWindow.h"
#include "support/WholeGame.h"

namespace pixtarn {
namespace {

constexpr Size kWindow{360, 640};
// The next puzzle is number solved % 8 + 1, so 3 solved puzzles lead to "No. 4" and 8 lead back to
// "No. 1".
constexpr int kPuzzlesPlayed = 8;
// The twin passes its splash screen without recording a command, so the script has to wait this
// long by itself before the first click.
constexpr float kSplashSeconds = 4.5f;

/// What a data folder holds of the player's achievements. Reading fails the test if a file is damaged.
struct Progress {
    explicit Progress(const std::string& folder) {
        // A file that does not exist yet counts as an empty map and is no damage. Text that does
        // not parse to a map fails the test.
        const auto read = [&](const std::string& name) {
            const auto text = files::readFile(folder + name);
            const Value content = text ? plist::parse(*text) : ValueMap{};
            EXPECT_TRUE(content.isMap()) << name << " is damaged";
            return content.asMap();
        };
        savedGame = read("RootDirectory/saveblack.dat");
        const ValueMap passFile = read("RootDirectory/puzzlepass/exercise_black_5x5.txt");
        // The marks are added up as numbers, so "0", "1", "1" gives 2 solved puzzles.
        for (const Value& mark : valueForKey(passFile, "data").asArray()) solved += mark.asInt();
        const ValueMap settings = read(std::string(KeyValueStore::kFileName));
        score = CipheredNumberText::decode(valueForKey(settings, setting::kUserScore).asString());
        stage = CipheredNumberText::decode(valueForKey(settings, setting::kGuankaIndex).asString());
    }

    // The comparison includes the saved game, so two equal values also mean that no board was
    // saved, changed or removed in between.
    bool operator==(const Progress&) const = default;

    ValueMap savedGame;
    int solved = 0;
    int score = 0;
    int stage = 0;
};

/// A sitting as one xdotool command: leave a puzzle halfway, finish it, then win the next stage. It is rehearsed in
/// this process on a copy of the data folder, which also proves that the game works with what the folder holds.
class Sitting {
public:
    // Only the copy is played on here, so the folder itself still holds the same data when the
    // real program starts on it. That is why the recorded clicks fit: both begin from the same
    // state.
    Sitting(const VirtualDesktop& desktop, const std::string& folder) : desktop_(desktop) {
        const Progress before(folder);
        std::filesystem::copy(folder, copy_.path(), std::filesystem::copy_options::recursive);
        twin_.emplace(DriverOptions{.window = kWindow, .dataFolder = copy_.path()});
        twin_->passSplash();
        pause(kSplashSeconds);
        // Whether these two come up depends on the state of the game, so each is clicked only if
        // the twin shows it.
        for (const char* key : {"HELP_SCENE_SKIP", "BTN_CANCEL"}) {
            if (twin_->shows(key)) clickText(getLocalString(key));
        }
        playPuzzle("No. " + std::to_string(before.solved % kPuzzlesPlayed + 1));
        clickText(getLocalString("MAIN_PAGE_BUTTON_LEVELS"));
        // The stored stage counts from 0 and the screen from 1: with stage 0 stored, "1" is
        // clicked.
        clickText(std::to_string(before.stage + 1));
        fill(0);
        EXPECT_TRUE(twin_->shows("RESULT_DIALOG_WIN"));
        EXPECT_TRUE(twin_->complaints().empty());
        // The rehearsed game is over here; what remains of use to the caller is the recorded
        // command and its length.
        twin_.reset();
    }

    // Actions and sleeps in turn, all as arguments of one xdotool call. `seconds` is the sum of
    // the sleeps, from which a test picks the moment of a kill.
    std::vector<std::string> command{"xdotool"};
    float seconds = 0;

private:
    // Going back with three cells missing leaves an unfinished game. The second click on the name
    // continues it, and fill(0) then adds only what is still missing. The last three steps back
    // lead to the main page, where the constructor looks for its next button.
    void playPuzzle(const std::string& name) {
        clickText(getLocalString("MAIN_PAGE_BLOCK_TITLE_BLACK"));
        clickText(getLocalString("FOLDER_LIST_ITEM_BEGINNER"));
        clickText(name);
        fill(3);
        back();
        clickText(name);
        fill(0);
        for (int screens = 0; screens < 3; ++screens) back();
    }

    void pause(float length) {
        command.insert(command.end(), {"sleep", std::to_string(length)});
        seconds += length;
    }
    // The twin performs the action first and runs until it has settled. The time this took on its
    // own clock, plus a fifth, becomes the sleep after the command: 0.5 seconds in the twin make
    // the real game wait 0.6. Without the margin a slower real game would miss the next click.
    void act(const std::vector<std::string>& commands, const std::function<void()>& rehearse) {
        const double start = twin_->runtime().time();
        rehearse();
        twin_->frame();
        twin_->settle();
        command.insert(command.end(), commands.begin(), commands.end());
        pause(1.2f * static_cast<float>(twin_->runtime().time() - start));
    }
    void click(Point point) {
        act(desktop_.clickCommands(point), [&] { twin_->tap(point); });
    }
    void clickText(const std::string& text) {
        const Label* label = twin_->findText(text);
        // A missing text ends the rehearsal at once, because every later click would land on the
        // wrong screen.
        if (!label) throw std::runtime_error("not on the screen: " + text);
        click(label->screenBox().center());
    }
    void back() {
        act({"key", "Escape"}, [&] { twin_->pressBack(); });
    }
    void fill(std::size_t leftOut) {
        const BoardLayer& board = shownBoard(*twin_);
        const std::vector<Cell> cells = missingFills(board);
        // The missing cells are listed once, before the first click changes the board. Adding
        // `leftOut` on the left keeps the unsigned sum from wrapping: with 10 cells and 3 left out
        // it clicks 7, and with only 2 cells it clicks none.
        for (std::size_t i = 0; i + leftOut < cells.size(); ++i) click(cellPoint(board, cells[i]));
    }

    // Only a reference, so the desktop must outlive the sitting.
    const VirtualDesktop& desktop_;
    TemporaryFolder copy_;
    // Optional because the folder must be copied before the game starts on it. Declared after
    // `copy_`, so that the game is destroyed before its folder.
    std::optional<WholeGame> twin_;
};

/// Returns as the game begins its `count`th file, or when the time is up.
void awaitWrite(const std::string& folder, int count, float seconds) {
    const int watch = inotify_init1(IN_CLOEXEC);
    const auto deadline = std::chrono::steady_clock::now() + Seconds(seconds);
    while (count > 0 && std::chrono::steady_clock::now() < deadline) {
        // The watches are added again in each round, because the game creates these folders while
        // it runs and a missing one cannot be watched. Adding a folder a second time only renews
        // its watch.
        for (const char* below : {"", "RootDirectory", "RootDirectory/temp", "RootDirectory/puzzle/black",
                                  "RootDirectory/puzzle/color", "RootDirectory/puzzlepass"}) {
            // Creation is reported as the file appears, before its content is complete, so a kill
            // right after it can fall into the write.
            inotify_add_watch(watch, (folder + below).c_str(), IN_CREATE);
        }
        // The wait of at most 20 ms keeps the loop looking at the deadline and at new folders even
        // while nothing is written.
        pollfd ready{watch, POLLIN};
        char events[4096];
        if (poll(&ready, 1, 20) > 0 && read(watch, events, sizeof events) > 0) --count;
    }
    // Closing waits for the kernel, longer than a write takes.
    std::thread(close, watch).detach();
}

class Endurance : public testing::Test {
protected:
    // The script runs to its end before the game is asked to stop, and the game must then leave
    // with exit code 0.
    void playToTheEnd(const Sitting& sitting, const std::string& folder) {
        Process game(gameCommand(kWindow, folder));
        Process(sitting.command).finish();
        EXPECT_EQ(game.finish(SIGTERM), 0);
    }

    VirtualDesktop desktop{kWindow};
};

TEST_F(Endurance, KillsLoseNothingThatWasWritten) {
    constexpr int kKillsPerFolder = 5;
    const char* wanted = std::getenv("PIXTARN_KILLS");
    std::mt19937 random(std::random_device{}());
    int inMidWrite = 0;

    // Kills come in whole folders of five: the default of 200 makes 40 folders, while 12 makes
    // three folders and thus 15 kills.
    for (int left = wanted ? leadingInt(wanted) : 200; left > 0; left -= kKillsPerFolder) {
        const TemporaryFolder data;
        for (int kill = 0; kill < kKillsPerFolder; ++kill) {
            const Sitting sitting(desktop, data.path());
            const Progress before(data.path());
            Process game(gameCommand(kWindow, data.path()));
            const Process player(sitting.command);
            // The first kill on a folder falls into the unpacking; then a write and any moment take turns.
            const int writes = kill == 0 ? 1 + random() % 30 : kill % 2 ? 1 + random() % 12 : INT_MAX;
            // Kills 0, 1 and 3 wait for a number of writes, with the whole sitting as the limit.
            // Kills 2 and 4 get INT_MAX, which is never reached, so a random part of the sitting's
            // length decides: 0.25 of 80 seconds kills after 20.
            const float share = writes == INT_MAX ? std::uniform_real_distribution<float>()(random) : 1;
            awaitWrite(data.path(), writes, share * sitting.seconds);
            // 128 plus the signal number stands for an end by that signal. Any other result means
            // the kill came too late to test anything.
            ASSERT_EQ(game.finish(SIGKILL), 128 + SIGKILL) << "the game had ended by itself";
            for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
                inMidWrite += entry.path().filename().string().starts_with(".unfinished");
            }

            const Progress after(data.path());
            // The kill may fall before or after a win is written, so equal and higher values are
            // both right, but never lower ones.
            EXPECT_GE(after.solved, before.solved);
            EXPECT_GE(after.score, before.score);
            EXPECT_GE(after.stage, before.stage);
            // A saved game may disappear only because its puzzle was finished, and then the mark
            // of that win must be there too.
            if (!before.savedGame.empty() && after.savedGame.empty()) {
                EXPECT_GT(after.solved, before.solved) << "a saved game is gone without its win";
            }
        }
        // Read again after the last kill, so that the undisturbed sitting has to add exactly one
        // stage to what survived.
        const Progress before(data.path());
        playToTheEnd(Sitting(desktop, data.path()), data.path());
        EXPECT_EQ(Progress(data.path()).stage, before.stage + 1) << "the real program must play on";
    }
    std::printf("The kills cut %d writes short.\n", inMidWrite);
}

TEST_F(Endurance, AFullDiskLosesNothingThatWasWritten) {
    const TemporaryFolder data;
    // A small file system of its own is quickly filled and leaves the rest of the machine its
    // space.
    ASSERT_EQ(Process({"mount", "-t", "tmpfs", "-o", "size=16m", "none", data.path()}).finish(), 0) << "it takes root";
    const std::string filler = data.path() + "filler";
    const auto fillDisk = [&] {
        // The stream turns false at the first write that fails, which ends the loop with the disk
        // full.
        for (std::ofstream file(filler); file;) file << std::string(4096, ' ');
    };

    // First with no room even for the puzzles, then with room, then without again.
    for (const bool full : {true, false, true, false}) {
        const Sitting sitting(desktop, data.path());
        const Progress before(data.path());
        // Filled only after the rehearsal, whose copy of the folder would otherwise include the
        // filler. For the same reason it is removed at the end of each round.
        if (full) fillDisk();
        playToTheEnd(sitting, data.path());
        files::removeFile(filler);

        const Progress after(data.path());
        // On a full disk nothing may change, not even the saved game. With room, the sitting must
        // add exactly one stage and one solved puzzle.
        EXPECT_TRUE(full ? after == before : after.stage == before.stage + 1 && after.solved == before.solved + 1);
    }
    Process({"umount", data.path()}).finish();
}

}  // namespace
}  // namespace pixtarn

/*
 * Damages the files a first launch has left on a device and checks what the next launch makes of
 * them. A table of cases drives one loop: play, close nothing by hand, spoil a file, start a
 * second game on the same folder, then look at the screen and the log. Device names the files and
 * edits them through the game's own property list code, while DamagedFiles holds the steps a
 * player takes through the lists. The strings that cases share are filled during the first launch
 * or the damage and read after the second start, so the order of these steps matters. A separate
 * test blocks the unpacking itself and checks that a later launch makes up for it.
 */
#include "journeys/Journey.h"
#include "library/collections/CollectionFile.h"
#include "library/collections/PuzzleListScene.h"
#include "library/stages/KbStageList.h"
#include "platform/io/Files.h"
#include "platform/io/PropertyList.h"
#include "services/KbFileUtil.h"
#include "support/LibraryFiles.h"
#include "ui/TableCell.h"

namespace pixtarn {
namespace {

using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;

// The collection and its pass file bear the same name in two different directories, so one
// constant serves both paths.
constexpr const char* kBeginner = "exercise_black_5x5.txt";
// The text breaks off inside the first key, so no dictionary can be read from it.
constexpr const char* kGarbage = "<plist><dict><key>data";

/// The files of one device, by what a player has done with them.
struct Device {
    [[nodiscard]] static std::string collection() { return KbFileUtil::getPuzzleBlackDirectory() + kBeginner; }
    [[nodiscard]] static std::string stages() { return KbFileUtil::getPuzzleGuankaDirectory() + "guanka.txt"; }
    [[nodiscard]] static std::string passFile() { return KbFileUtil::getPuzzlePassRecordDirectory() + kBeginner; }
    [[nodiscard]] static std::string firstThumbnail() {
        return KbFileUtil::getPuzzlePassRecordDirectory() + "exercise_black_5x5/0.jpg";
    }
    [[nodiscard]] static std::string savedGame() { return KbFileUtil::getRootDirectory() + "saveblack.dat"; }

    // Reads, changes and writes back the whole dictionary, so entries that the change leaves alone
    // survive. A file that cannot be read or written throws, and as the damage runs outside the
    // loop's try block, that ends the test instead of letting a case pass undamaged.
    static void edit(const std::string& path, const std::function<void(ValueMap&)>& change) {
        ValueMap entries = plist::readDictionary(path).value();
        change(entries);
        if (!plist::writeDictionary(entries, path)) throw std::runtime_error("cannot write " + path);
    }
    static void write(const std::string& path, std::string_view bytes) {
        if (!files::writeFile(path, bytes)) throw std::runtime_error("cannot write " + path);
    }
};

/// A record that a list holds, as the play screen gets it.
std::string recordAt(const std::string& collectionPath, int index) {
    // The index counts from 0, so puzzle No. 3 is index 2; at() throws when the list is shorter.
    // The result is a string of its own and does not depend on the collection just read.
    return std::string(recordOf(CollectionFile::read(collectionPath).entries.at(index)));
}

class DamagedFiles : public Journey {
protected:
    void openBeginners() {
        game->tapKey("MAIN_PAGE_BLOCK_TITLE_BLACK");
        game->tapKey("FOLDER_LIST_ITEM_BEGINNER");
    }

    // Finds a row by its localized title, so the number counts from 1 as on the screen. A missing
    // row throws, which the loop over the cases turns into a failure of that case alone.
    [[nodiscard]] TableCell& rowOf(int number) const {
        for (TableCell* row : game->findAll<TableCell>()) {
            if (row->mainLabel->text() == formatLocalString("PUZZLE_LIST_ITEM_TITLE", number)) return *row;
        }
        throw std::runtime_error("no row for puzzle " + std::to_string(number));
    }

    // Leaves a solved mark and a thumbnail on the disk for the damage to spoil. Closing the dialog
    // shows the puzzle list, and the two back presses go through the folder list to the main page.
    void winFirstBeginner() {
        game->openBeginnerPuzzle(1);
        game->win();
        game->tapKey("RESULT_DIALOG_BTN_CLOSE");
        game->pressBack();
        game->pressBack();
    }
};

// Each case damages what a first launch has left, and plays on at the next launch from the main page. Whatever the
// damage, the player ends on a screen that works, and keeps every mark that can still be read.
TEST_F(DamagedFiles, EndInAWorkingScreenWithTheMarksThatCanBeRead) {
    struct Case {
        const char* name;
        std::function<void()> firstLaunch;
        std::function<void()> damage;
        std::function<void()> nextLaunch;
        /// What the damage may make the game log.
        const char* complaint = nullptr;
    };
    const auto nothing = [] {};
    const auto winFirst = [this] { winFirstBeginner(); };
    // Row 2 is checked as well, so marks that slip to a neighbouring puzzle would be noticed.
    const auto solvedMarkKept = [this] {
        openBeginners();
        EXPECT_TRUE(rowOf(1).solvedMark->isVisible());
        EXPECT_THAT(rowOf(1).icon->imagePath(), EndsWith("0.jpg"));
        EXPECT_FALSE(rowOf(2).solvedMark->isVisible());
    };
    std::string damagedPassFile;
    // The unreadable file must survive byte for byte under a new name while the list starts
    // without marks. Captured by reference, damagedPassFile holds what the loop read after the
    // damage of the current case.
    const auto unreadableKeptAside = [&] {
        openBeginners();
        EXPECT_FALSE(rowOf(1).solvedMark->isVisible());
        EXPECT_EQ(files::readFile(Device::passFile() + ".unreadable"), damagedPassFile);
        game->tapText("No. 2");
        EXPECT_TRUE(isOn<BoardLayer>());
    };
    const auto beginnersPlayable = [this] {
        game->openBeginnerPuzzle(1);
        ASSERT_TRUE(isOn<BoardLayer>());
        // The record is read from the disk after the second start, so this also shows that the
        // collection file is back and readable; otherwise recordAt throws.
        EXPECT_EQ(shownBoard(*game).puzzle()->recordText, recordAt(Device::collection(), 0));
    };
    std::string firstStage;
    std::string original;

    const Case cases[] = {
        {"a pass file that cannot be read", winFirst, [] { Device::write(Device::passFile(), kGarbage); },
         unreadableKeptAside, "puzzlepass"},
        {"a pass file without marks", winFirst,
         [] { Device::edit(Device::passFile(), [](ValueMap& file) { file.erase("data"); }); }, unreadableKeptAside,
         "puzzlepass"},
        {"a pass file with surplus marks", winFirst,
         [] {
             Device::edit(Device::passFile(), [](ValueMap& file) {
                 ValueArray marks = file["data"].asArray();
                 // The list grows by three marks beyond its puzzles, each set to "1"; the marks
                 // that do belong to a puzzle keep their places.
                 marks.resize(marks.size() + 3, "1");
                 file["data"] = marks;
             });
         },
         solvedMarkKept},
        {"a thumbnail that cannot be decoded", winFirst,
         [] { Device::write(Device::firstThumbnail(), "\xFF\xD8 not a picture"); },
         [this] {
             openBeginners();
             // The solved mark comes from the pass file, not from the picture, so it stays while
             // the icon falls back to a stock image.
             EXPECT_TRUE(rowOf(1).solvedMark->isVisible());
             EXPECT_THAT(rowOf(1).icon->imagePath(), EndsWith("/block-icon-1.png"));
         },
         "0.jpg"},
        {"a missing collection", nothing, [] { files::removeFile(Device::collection()); }, beginnersPlayable,
         kBeginner},
        {"a collection cut short", nothing,
         [] {
             const std::string whole = files::readFile(Device::collection()).value();
             Device::write(Device::collection(), whole.substr(0, whole.size() / 2));
         },
         beginnersPlayable, kBeginner},
        {"a missing stage file", [&] { firstStage = recordAt(Device::stages(), 0); },
         [] { files::removeFile(Device::stages()); },
         [&] {
             game->tapKey("MAIN_PAGE_BUTTON_LEVELS");
             game->tapText("1");
             ASSERT_TRUE(isOn<BoardLayer>());
             EXPECT_EQ(shownBoard(*game).puzzle()->recordText, firstStage);
         },
         "guanka.txt"},
        {"records whose clues cannot fit their lines", nothing,
         [] {
             Device::edit(Device::collection(), [](ValueMap& file) {
                 ValueArray entries = file["data"].asArray();
                 std::string crowded;
                 // Three clues of 1 with a gap between them already fill five cells (1+1+1+1+1),
                 // so 3000 of them cannot fit a line of five. The second record asks for a run of
                 // 2 in a grid of a single cell.
                 for (int i = 0; i < 3000; ++i) crowded += "1 ";
                 entries[0] = "crowded;1;5;" + crowded + ";1,1,1,1,1;+A==";
                 entries[1] = "long;1;1;1;2;gA==";
                 file["data"] = entries;
             });
         },
         [this] {
             openBeginners();
             for (const char* row : {"No. 1", "No. 2"}) {
                 game->tapText(row);
                 EXPECT_FALSE(isOn<BoardLayer>()) << row;
                 EXPECT_TRUE(isOn<PuzzleListScene>()) << row;
             }
             // The third record was left untouched, so two bad neighbours must not keep it from
             // opening.
             game->tapText("No. 3");
             EXPECT_TRUE(isOn<BoardLayer>());
         }},
        {"a saved game of another puzzle than its list has there",
         [&] {
             // Puzzle 3 is left unfinished, so a saved game exists; the three back presses lead
             // over the two lists to the main page.
             game->openBeginnerPuzzle(3);
             solveShownPuzzle(*game, 1);
             game->pressBack();
             game->pressBack();
             game->pressBack();
         },
         [&] {
             original = recordAt(Device::collection(), 2);
             Device::edit(Device::savedGame(),
                          [&](ValueMap& file) { file["puzzlestring"] = recordAt(Device::collection(), 0); });
         },
         [&] {
             game->tapKey("FOLDER_LIST_ITEM_CONTINUE_GAME");
             ASSERT_TRUE(isOn<BoardLayer>());
             // Continuing takes the puzzle from the list, not from the saved game, and starts with
             // an empty board, as the saved marks belong to another record. The win must then
             // count for row 3.
             EXPECT_EQ(shownBoard(*game).puzzle()->recordText, original);
             EXPECT_EQ(shownBoard(*game).getBoard(), "");
             game->win();
             game->tapKey("RESULT_DIALOG_BTN_CLOSE");
             EXPECT_TRUE(rowOf(3).solvedMark->isVisible());
         }},
    };

    // Each case has a folder of its own, so damage from one cannot reach the next. The second
    // emplace closes the first game before it starts another on the same folder.
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const TemporaryFolder device;
        game.emplace(DriverOptions{.dataFolder = device.path()});
        game->reachMainPage();
        damaged.firstLaunch();
        damaged.damage();
        // Taken after the damage and before the next launch, which may move the file. Cases that
        // never wrote a pass file get an empty string.
        damagedPassFile = files::readFile(Device::passFile()).value_or("");

        game.emplace(DriverOptions{.dataFolder = device.path()});
        game->reachMainPage();
        try {
            damaged.nextLaunch();
        } catch (const std::exception& stuck) {
            // Helpers such as rowOf throw when the expected screen is not there; caught here, that
            // fails one case and the others still run.
            ADD_FAILURE() << stuck.what();
        }
        const auto complaints = game->complaints();
        if (damaged.complaint) {
            // Each also holds for an empty list, so a complaint is allowed here but not demanded.
            // A case without a complaint text must log nothing.
            EXPECT_THAT(complaints, Each(HasSubstr(damaged.complaint)));
        } else {
            EXPECT_THAT(complaints, IsEmpty());
        }
        // The game is a member and would outlive this round's folder, so it is closed first. An
        // empty game also keeps TearDown from judging the complaints a second time.
        game.reset();
    }
}

TEST_F(Journey, AFailedUnpackingEndsTheWaitAndIsTriedAgainAtTheNextLaunch) {
    // A folder where a stage file belongs: the stage archive cannot be unpacked.
    const std::string stages = data.path() + "RootDirectory/puzzle/guanka/guanka.txt/";
    // The file inside gives the folder content, so it stands where guanka.txt would have to be
    // written.
    putFile(stages + "in the way", "");
    launchToMainPage();
    EXPECT_TRUE(game->shows("REGISTER_SCENE_FAILURE"));
    // The failure concerns the stage archive only, so the collections must still be playable, and
    // the level page must still open.
    game->openBeginnerPuzzle(1);
    EXPECT_TRUE(isOn<BoardLayer>());
    game->pressBack();
    game->pressBack();
    game->pressBack();
    game->tapKey("MAIN_PAGE_BUTTON_LEVELS");
    EXPECT_TRUE(isOn<KbStageList>());
    EXPECT_THAT(game->complaints(), Each(HasSubstr("guanka")));
    // This game has complained on purpose. Closing it here keeps its log away from TearDown, which
    // then judges only the launch after the folder is gone.
    game.reset();

    ASSERT_TRUE(files::removeFolder(stages));
    launchToMainPage();
    EXPECT_FALSE(game->shows("REGISTER_SCENE_FAILURE"));
    game->tapKey("MAIN_PAGE_BUTTON_LEVELS");
    game->tapText("1");
    EXPECT_TRUE(isOn<BoardLayer>());
}

}  // namespace
}  // namespace pixtarn

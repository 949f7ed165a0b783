// What the build has made, read back the way the game reads it.

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/io/PropertyList.h"
#include "play/puzzle/PuzzleItem.h"
#include "puzzlemaker/Colour.h"
#include "services/Json.h"
#include "services/KbFileUtil.h"
#include "services/ReleaseServices.h"
#include "services/ResourceStartupLoad.h"
#include "services/SettingFactory.h"
#include "services/Utility.h"
#include "services/VtZipArchive.h"
#include "solver/Puzzle.h"
#include "support/Sandbox.h"

namespace pixtarn {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Ends in a slash because file names are appended to it directly.
const std::string kServiceFiles = PIXTARN_SERVICE_FILE_DIR "/";

// What one collection file must satisfy. `size` is the last part of its file name, the two sides
// bound the longer side of each puzzle, both ends included, and `count` is a minimum rather than
// an exact number.
struct Folder {
    std::string size;
    int level;
    int leastSide;
    int greatestSide;
    std::size_t count;
};

// The readers build file names from these entries, so each must match a file that the archives
// install. The cut-short launch test expects 14 + 11 files, the number of entries here, and has to
// change along with them.
const std::map<PuzzleType, std::vector<Folder>> kFolders = {
    {PuzzleTypeBlack,
     {{"5x5", 1, 5, 10, 50},
      {"10x10", 2, 10, 15, 100},
      {"10x10_2", 2, 10, 15, 100},
      {"10x10_1", 2, 10, 10, 50},
      {"15x15", 3, 15, 20, 100},
      {"15x15_1", 3, 15, 20, 160},
      {"20x20", 4, 20, 25, 100},
      {"20x20_1", 4, 20, 25, 100},
      {"25x25", 4, 25, 30, 100},
      {"30x30", 5, 30, 35, 100},
      {"35x35", 5, 35, 40, 50},
      {"40x40", 6, 40, 45, 50},
      {"45x45", 6, 45, 50, 50},
      {"50x50", 7, 50, 50, 50}}},
    {PuzzleTypeColor,
     {{"5x5", 1, 5, 10, 50},
      {"10x10", 2, 10, 15, 100},
      {"10x10_1", 2, 10, 15, 100},
      {"15x15", 3, 15, 20, 100},
      {"15x15_1", 3, 15, 20, 100},
      {"20x20", 4, 20, 25, 100},
      {"20x20_1", 4, 20, 25, 100},
      {"25x25", 4, 25, 30, 100},
      {"30x30", 5, 30, 35, 100},
      {"35x35", 6, 35, 40, 50},
      {"40x40", 7, 40, 45, 50}}},
};

/// Each puzzle has its motif as `name`, and its file and position as `title` and `index`.
using Puzzles = std::vector<PuzzleItem>;

// The word serves as folder name and as part of file names, as in color/exercise_color_15x15.txt.
std::string kindWord(PuzzleType type) {
    return type == PuzzleTypeColor ? "color" : "black";
}

int longerSide(const PuzzleItem& puzzle) {
    return std::max(puzzle.rows, puzzle.cols);
}

std::string describe(const PuzzleItem& puzzle) {
    return fmt::format("{} at index {} of {}", puzzle.name, puzzle.index, puzzle.title);
}

void append(Puzzles& puzzles, const std::shared_ptr<PuzzleItem>& parsed, std::string name, const std::string& file) {
    // Throwing ends the test at the first bad record, before the null pointer is used. The number
    // in the message is the position in the whole list so far, which for the second stage file
    // includes the stages of the first.
    if (!parsed) throw std::runtime_error(fmt::format("record {} of {} does not parse", puzzles.size(), file));
    parsed->name = std::move(name);
    parsed->title = file;
    // Taken before the push, so it equals the position the puzzle is about to get.
    parsed->index = static_cast<int>(puzzles.size());
    // Moves the puzzle out of the shared object, so a caller must not go on using what it passed
    // in.
    puzzles.push_back(std::move(*parsed));
}

// Adds the records of a file to the puzzles passed in, which lets one list run on over several
// files.
Puzzles readList(const std::string& file, PuzzleType type, Puzzles puzzles = {}) {
    const ValueMap dictionary = plist::readDictionary(KbFileUtil::getPuzzleDirectory() + file).value();
    for (const Value& entry : valueForKey(dictionary, "data").asArray()) {
        const std::string text = entry.asString();
        // The motif stands before the first semicolon: "umbrela;15;14;..." gives the name
        // "umbrela" and the record "15;14;...". Without a semicolon, npos + 1 wraps to 0 and the
        // whole text serves as both.
        const std::size_t cut = text.find(';');
        append(puzzles, PuzzleItem::parsePuzzle(text.substr(cut + 1), type), text.substr(0, cut), file);
        puzzles.back().level = valueForKey(dictionary, "level").asInt();
    }
    return puzzles;
}

Puzzles readCollection(PuzzleType type, const std::string& size) {
    return readList(fmt::format("{0}/exercise_{0}_{1}.txt", kindWord(type), size), type);
}

Puzzles readStages() {
    // The inner call is the argument, so guanka.txt comes first and guanka2.txt continues its
    // numbering.
    return readList("guanka/guanka2.txt", PuzzleTypeBlack, readList("guanka/guanka.txt", PuzzleTypeBlack));
}

Puzzles readDailies() {
    Puzzles puzzles;
    for (const std::string& line : Utility::split(files::readFile(kServiceFiles + "dailies.txt").value(), "\n")) {
        // Daily lines carry no motif, so all get the same name and cannot go through
        // expectNoMotifWithin().
        append(puzzles, PuzzleItem::parseDailyPuzzle(line), "the daily", "dailies.txt");
    }
    return puzzles;
}

void expectNoMotifWithin(std::size_t distance, const Puzzles& puzzles) {
    std::map<std::string, std::size_t> lastSeen;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const auto last = lastSeen.find(puzzles[i].name);
        // With a distance of 300, a motif seen at index 10 may return at 311 but not at 310.
        // Passing the size of the list forbids any repeat, because no gap can be that large.
        EXPECT_TRUE(last == lastSeen.end() || i - last->second > distance) << describe(puzzles[i]);
        lastSeen[puzzles[i].name] = i;
    }
}

std::vector<solver::Clue> solverClues(const std::vector<NoteNumberLine>& lines) {
    std::vector<solver::Clue> clues;
    for (const NoteNumberLine& line : lines) {
        // Added before the counts are looked at, so a line without blocks still yields an empty
        // clue and the later lines keep their places.
        solver::Clue& clue = clues.emplace_back();
        for (const auto& [count, colorIndex] : line.items) {
            // Stored colour indices start at 0 for the first palette colour, while the cells
            // number that ink 1, hence the shift. Zero counts are dropped because they stand for
            // no block.
            if (count > 0) clue.push_back({count, colorIndex + 1});
        }
    }
    return clues;
}

/// Line logic, given only the stored clues, arrives at the stored cells.
void expectFair(const PuzzleItem& puzzle) {
    // The configuration starts from the solution, but both sets of clues are then replaced by
    // those read from the file. Otherwise a stored clue that disagrees with the cells would go
    // unnoticed.
    solver::Config config = solver::configOf(puzzle.solution);
    config.rowGroups = solverClues(puzzle.rowClues);
    config.colGroups = solverClues(puzzle.columnClues);
    solver::Picture found;
    EXPECT_TRUE(solver::Puzzle().solveColorPuzzle(config, found));
    EXPECT_TRUE(found == puzzle.solution);
}

void expectDistinctColours(const PuzzleItem& puzzle, const std::map<int, int>& cellsByInk) {
    EXPECT_THAT(puzzle.palette.size(), AllOf(Ge(2U), Le(8U)));
    std::vector<maker::Rgb> colours;
    for (const Color& colour : puzzle.palette) {
        colours.push_back({colour.r, colour.g, colour.b});
        // After the push, the size is the ink number of the colour just added: 1 for the first, 2
        // for the second. A palette colour that no cell uses fails here.
        EXPECT_TRUE(cellsByInk.contains(static_cast<int>(colours.size())));
    }
    EXPECT_EQ(maker::tooAlike(colours), std::nullopt);
}

void expectPlayable(const PuzzleItem& puzzle) {
    for (const auto* lines : {&puzzle.rowClues, &puzzle.columnClues}) {
        // The first and last line in each direction must hold a block, so no picture has an empty
        // margin.
        EXPECT_GT(lines->front().items.at(0).count, 0);
        EXPECT_GT(lines->back().items.at(0).count, 0);
        for (const NoteNumberLine& line : *lines) EXPECT_LE(line.items.size(), 16U);
    }
    std::map<int, int> cellsByInk;
    for (const auto& row : puzzle.solution) {
        for (const int ink : row) ++cellsByInk[ink];
    }
    if (puzzle.type == PuzzleTypeColor) {
        expectDistinctColours(puzzle, cellsByInk);
    } else {
        // In a grid of 15 by 14, which has 210 cells, 42 to 178 must be filled. The 100.0 keeps
        // the division in floating point; with integers 85.4 would be cut to 85 and pass.
        EXPECT_THAT(100.0 * cellsByInk[1] / (puzzle.rows * puzzle.cols), AllOf(Ge(20), Le(85)));
    }
}

class Content : public testing::Test {
protected:
    Content() {
        files::setAssetPath(PIXTARN_ASSET_DIR);
        KbFileUtil::createLaunchDirectories();
    }

    // The body of a destructor runs before the members are destroyed, so the services go while the
    // sandbox still exists.
    ~Content() override { releaseServices(); }

    static void unpack() {
        ResourceStartupLoad::getInstance()->startLoad();
        // The workers must have finished before the queue of the main thread is drained, or work
        // they hand over later would be missed. The two flags are looked at only after both steps.
        ResourceStartupLoad::getInstance()->waitForWorkers();
        MainThread::drain();
        EXPECT_TRUE(isSettingOn(setting::kResourceExtracted));
        EXPECT_TRUE(isSettingOn(setting::kResourceExtractedExtra));
    }

    /// Deciphers and extracts an archive into a folder.
    void install(const std::string& archive, const std::string& folder) const {
        // The extractor takes a path, so the deciphered bytes are first written to a file in the
        // sandbox.
        const std::string zip = sandbox.put("archive.zip", Utility::decryptData(files::readFile(archive).value()));
        EXPECT_TRUE(VtZipArchive::extract(zip, folder)) << archive;
    }

    /// Installs every pack of the kind's pack list.
    std::vector<Puzzles> readPacks(PuzzleType type) const {
        const std::string folder = kServiceFiles + "zazavezidov/" + kindWord(type) + "/";
        const ValueMap list = plist::readDictionary(folder + kindWord(type) + "puzzle.txt").value();
        std::vector<Puzzles> packs;
        for (const Value& entry : valueForKey(list, "data").asArray()) {
            const auto text = [&](const char* key) { return valueForKey(entry.asMap(), key).asString(); };
            EXPECT_EQ(text("t"), std::to_string(type));
            EXPECT_NE(text("s"), "");
            const std::string home = KbFileUtil::getPuzzleDirectory() + text("f");
            // Each pack needs a folder of its own, since the first file found there is taken as
            // its list. It also means that a test can call readPacks() only once per kind, as a
            // second call would find the folders already there.
            EXPECT_FALSE(files::folderExists(home)) << home;
            install(folder + text("d"), KbFileUtil::getPuzzleDirectory());
            packs.push_back(readList(text("f") + "/" + files::listFolder(home).at(0).name, type));
        }
        return packs;
    }

    Sandbox sandbox;
};

TEST_F(Content, EveryPuzzleIsFairPlayableAndUnlikeAllOthers) {
    unpack();
    // Shared by all the checks below, so a grid is compared across collections, packs, stages and
    // dailies, not just within its own list.
    std::map<std::string, std::string> places;
    const auto check = [&](const Puzzles& puzzles) {
        for (const PuzzleItem& puzzle : puzzles) {
            SCOPED_TRACE(describe(puzzle));
            expectFair(puzzle);
            expectPlayable(puzzle);
            // Keeps the last field of the record, the cells. The width goes in front because the
            // same cell text can belong to different shapes: 5 by 10 and 10 by 5 both have 50
            // cells.
            const std::string cells = puzzle.recordText.substr(puzzle.recordText.rfind(';'));
            // emplace() leaves an existing entry alone, so the message names the puzzle that had
            // the grid first.
            const auto [first, isNew] = places.emplace(std::to_string(puzzle.cols) + cells, describe(puzzle));
            EXPECT_TRUE(isNew) << "the same grid as " << first->second;
        }
    };
    for (const auto& [type, folders] : kFolders) {
        for (const Folder& folder : folders) check(readCollection(type, folder.size));
        for (const Puzzles& pack : readPacks(type)) check(pack);
    }
    check(readStages());
    check(readDailies());
}

TEST_F(Content, CollectionsFitTheirFolders) {
    unpack();
    for (const auto& [type, folders] : kFolders) {
        for (const Folder& folder : folders) {
            Puzzles puzzles = readCollection(type, folder.size);
            SCOPED_TRACE(puzzles.at(0).title);
            // Has to stop the test on failure: the minimum of 160 for 15x15_1 is what makes index
            // 156 valid below.
            ASSERT_GE(puzzles.size(), folder.count);
            expectNoMotifWithin(puzzles.size(), puzzles);
            EXPECT_EQ(puzzles[0].level, folder.level);
            if (type == PuzzleTypeBlack && folder.size == "15x15_1") {
                // This record is pinned to its exact text and then removed, so that the check for
                // rising size does not see it. The count and the motif check above still include
                // it.
                EXPECT_EQ(puzzles[156].name + ";" + puzzles[156].recordText,
                          "umbrela;15;14;1 9,7 1,5 3,4 1 1,3 1 3,2 2 2,3 2,2 1 3,2 3 2,5 2,3 1,1 2,2,3,3;"
                          "6,1 8,6 2,4 3,4 2,3 2 2,3 3,2 1 3,2 2 2,1 1 2 3,1 3 3,3 3,1 2,1;"
                          "T/j+Q+ceSHThmw4wNcDdg+MOBCAYADAA4AHA");
                puzzles.erase(puzzles.begin() + 156);
            }
            // Drawings are ordered by their author's eye, the others by size.
            EXPECT_TRUE(folder.greatestSide == 10 || std::ranges::is_sorted(puzzles, {}, longerSide));
            for (const PuzzleItem& puzzle : puzzles) {
                EXPECT_THAT(longerSide(puzzle), AllOf(Ge(folder.leastSide), Le(folder.greatestSide)));
                // Only a folder whose bounds are both 10 demands square puzzles; for the others
                // one of the first two conditions already holds.
                EXPECT_TRUE(folder.leastSide != 10 || folder.greatestSide != 10 || puzzle.rows == puzzle.cols);
            }
        }
    }
}

TEST_F(Content, StagesRiseGently) {
    unpack();
    Puzzles stages = readStages();
    // Must be an ASSERT, because index 420 is read below.
    ASSERT_EQ(stages.size(), 3600U);
    expectNoMotifWithin(300, stages);
    EXPECT_EQ(stages[420].name + ";" + stages[420].recordText,
              "3_1444;13;25;4,4,4,5 4,9,9,18,24,24,22,20,17,3 3 3 3;"
              "2,3,5,6,7,7,7,7,9,10,10,9,10,10,9,9,2 7,2 7,2 7,2 6,2 4,2 4,2 3,1 2,1;"
              "AAAHgAAPAAAeAA+8AA/4AA/4AP//wf///v///z///w///wP//gDu7gA=");
    // Removed before the steps are checked. Its longer side is 25, and left in, it would raise
    // `largest` to at least 25 for all the stages after it.
    stages.erase(stages.begin() + 420);

    EXPECT_EQ(longerSide(stages.front()), 5);
    EXPECT_EQ(longerSide(stages.back()), 30);
    int largest = 5;
    for (const PuzzleItem& stage : stages) {
        // Compares with the largest side so far, not with the previous stage. At a largest of 12,
        // sides of 11 to 13 pass and 10 fails; a 13 then raises the mark, which can grow by only
        // one per stage.
        EXPECT_LE(std::abs(longerSide(stage) - largest), 1) << describe(stage);
        largest = std::max(largest, longerSide(stage));
    }
}

TEST_F(Content, TheServiceHasDailiesPacksAndTheMoreAppParameters) {
    // No unpack() is needed in this test, because dailies and packs are read from the service
    // folder.
    const Puzzles dailies = readDailies();
    EXPECT_GE(dailies.size(), 1100U);
    for (const PuzzleItem& daily : dailies) {
        for (const int side : {daily.rows, daily.cols}) EXPECT_THAT(side, AllOf(Ge(10), Le(20))) << describe(daily);
    }
    for (const PuzzleType type : {PuzzleTypeBlack, PuzzleTypeColor}) {
        EXPECT_GE(std::ranges::count(dailies, type, &PuzzleItem::type), 400);
        const auto packs = readPacks(type);
        EXPECT_GE(packs.size(), 4U);
        for (const Puzzles& pack : packs) {
            EXPECT_GE(pack.size(), 30U);
            // Motifs must differ within one pack; two packs may share one.
            expectNoMotifWithin(pack.size(), pack);
        }
    }
    const Json moreApp = Json::parse(files::readFile(kServiceFiles + "config/pixtarn/android/moreapp.dat").value());
    EXPECT_TRUE(moreApp["appid"].string());
}

TEST_F(Content, AFirstLaunchThatWasCutShortIsMadeWholeByThePatches) {
    install("puzzle/black.dat", sandbox.path("whole/"));
    install("puzzle/color.dat", sandbox.path("whole/"));
    const std::string library = KbFileUtil::getPuzzleDirectory();
    // Imitates the interrupted launch: the two folders exist but are still empty when unpack()
    // starts. The copies under whole/ show what they should contain in the end.
    ASSERT_TRUE(files::createFolders(library + "black") && files::createFolders(library + "color"));
    unpack();

    const auto names = sandbox.filesIn("whole");
    EXPECT_EQ(names.size(), 14U + 11U);
    for (const std::string& name : names) {
        // The names are relative paths, valid under both roots. EXPECT_TRUE on the comparison
        // prints the file name on failure instead of the contents of both files.
        EXPECT_TRUE(files::readFile(library + name) == files::readFile(sandbox.path("whole/" + name))) << name;
    }
}

TEST_F(Content, TheExtraArchiveHoldsOnlyTheLaterStagesAndAllStaySmall) {
    install("puzzle/black2.dat", sandbox.path("extra/"));
    // The list must match exactly, so any further file in this archive fails the test.
    EXPECT_THAT(sandbox.filesIn("extra"), testing::ElementsAre("guanka/guanka2.txt"));

    std::uintmax_t bytes = 0;
    // Adds up everything directly inside the folder, so the limit applies to all the archives
    // together and a new one counts towards it.
    for (const auto& archive : std::filesystem::directory_iterator(PIXTARN_ASSET_DIR "/puzzle")) {
        bytes += archive.file_size();
    }
    EXPECT_LT(bytes, 5'000'000U);
}

}  // namespace
}  // namespace pixtarn

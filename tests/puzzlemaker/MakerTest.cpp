/*
 * Writes a small catalogue of text files into a sandbox, turns it into puzzle lists through
 * readCatalogue and makePuzzles, and checks the records, error messages, archives and sample keys
 * that come out. The Maker tests share that path through make(). The Mending and Rasterising tests
 * skip the catalogue and feed hand-built grids straight to mend() and Rasteriser.
 */
#include <map>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "puzzlemaker/BlindSample.h"
#include "puzzlemaker/ContactSheet.h"
#include "puzzlemaker/Fairness.h"
#include "puzzlemaker/Maker.h"
#include "puzzlemaker/Publisher.h"
#include "puzzlemaker/Rasteriser.h"
#include "support/Sandbox.h"

namespace pixtarn::maker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Sources = std::map<std::string, std::string>;

/// A small catalogue with something of every kind.
class Maker : public testing::Test {
protected:
    // Files given by the caller win: merge() inserts only the names that are not there yet, so the
    // defaults fill the gaps. Each call writes all five default files again, so a loop that
    // replaces one of them starts from sound sources every time.
    std::vector<PuzzleList> make(Sources files = {}, unsigned threadCount = 1) {
        files.merge(Sources{
            {"contents.txt", "collection a.txt 2\npack b.txt 3 Fruit Bowl\n"},
            {"glyphs.txt", "# Two lines of comment\n#\nmdi duck=f1e5\nemoji apple=1f34e apple.2=1f34f\n"},
            {"lists/a.txt", "drawings d.txt 1\nmdi:duck:15 mdi:duck:15:m\n"},
            {"lists/b.txt", "emoji:apple:12\nemoji:apple.2:20\n"},
            {"drawings/d.txt", ": rabbit\n.X.X.\n.X.X.\nXXXXX\nX.X.X\nXXXXX\n"},
        });
        for (const auto& [name, text] : files) sandbox.put("sources/" + name, text);
        return makePuzzles(readCatalogue(sandbox.path("sources")), PIXTARN_FONT_DIR, threadCount);
    }

    Sandbox sandbox;
};

TEST_F(Maker, PutsDrawingsAndGlyphsWhereTheCatalogueSays) {
    const auto lists = make();
    ASSERT_EQ(lists.size(), 2U);
    const auto& black = lists[0].pictures;
    ASSERT_EQ(black.size(), 3U);
    // The record holds columns and rows, row clues, column clues and cells. The cells are packed
    // row by row, one bit each with the highest bit first: 01010 01010 11111 10101 11111 becomes
    // 52 BF 5F 80, the last byte filled up with zeros, and that is Ur9fgA== in Base64.
    EXPECT_EQ(recordOf(black[0]), "5;5;1 1,1 1,5,1 1 1,5;3,3 1,3,3 1,3;Ur9fgA==");
    EXPECT_EQ(black[1].longerSide(), 15);
    EXPECT_NE(black[2].cells, black[1].cells);
    EXPECT_EQ(black[2].cells, black[1].cells.mirrored());

    EXPECT_EQ(lists[1].title, "Fruit Bowl");
    const Picture& greenApple = lists[1].pictures.at(1);
    // The ".2" only tells two glyphs of one name apart in the sources; the picture's name drops
    // it.
    EXPECT_EQ(greenApple.name, "apple");
    EXPECT_GT(greenApple.palette.at(0).green, greenApple.palette.at(0).red);
}

// The place reached in d.txt outlives the line that read it, even with a glyph in between: the
// first line takes the rabbit, the second the frame.
TEST_F(Maker, ADrawingsFileNamedAgainGoesOnWhereItsLastLineStopped) {
    const auto lists = make({{"lists/a.txt", "drawings d.txt 1\nmdi:duck:15\ndrawings d.txt 1\n"},
                             {"drawings/d.txt",
                              ": rabbit\n.X.X.\n.X.X.\nXXXXX\nX.X.X\nXXXXX\n\n"
                              ": frame\nXXXXX\nX...X\nX...X\nX...X\nXXXXX\n"}});
    std::vector<std::string> names;
    for (const Picture& picture : lists[0].pictures) names.push_back(picture.name);
    EXPECT_THAT(names, ElementsAre("rabbit", "duck", "frame"));
}

TEST_F(Maker, WritesAColourRecordWithABlankLineAndAnOddCellCount) {
    const auto lists =
        make({{"lists/a.txt", "drawings d.txt 1"}, {"drawings/d.txt", ": flag\n= r:e53935 g:03a047\nrrg\n...\ng.r\n"}});
    // A clue in colour is a pair of run length and palette index from 0, so "rrg" gives "2 0 1 1",
    // and a blank line gives "0 0". The cells take four bits each, with 0 for blank and inks from
    // 1: 1 1 2 0 0 0 2 0 1, plus a zero to fill the fifth byte, is 11 20 00 20 10.
    EXPECT_EQ(recordOf(lists[0].pictures[0]), "3;3;#e53935 #03a047;2 0 1 1,0 0,1 1 1 0;1 0 1 1,1 0,1 1 1 0;ESAAIBA=");
}

TEST_F(Maker, AFaultInTheSourcesIsReportedWithItsFileAndLine) {
    const struct {
        std::string file;
        std::string text;
        std::string message;
    } faults[] = {
        {"drawings/d.txt", "# A comment\n\n: slash\nXXXX\nX..X\n.X..\n..X.\n",
         "d.txt:6: error: \"slash\" is ambiguous"},
        {"drawings/d.txt", ": ragged\nXX\nX\n", "d.txt:3: error: expected a row of 2"},
        {"drawings/d.txt", ": stray\nXX\nXo\n", "d.txt:3: error: 'o' is none of"},
        {"drawings/d.txt", ": dot\nX\n\nXX\n", "d.txt:4: error: a drawing starts with"},
        {"drawings/d.txt", ": semi;colon\nX\n", "d.txt:1: error: a drawing starts with"},
        {"drawings/d.txt", ": nothing\n", "d.txt:1: error: the drawing has no rows"},
        {"drawings/d.txt", ": c\n= r:e53935 g:43a04z\nrg\n", "d.txt:2: error: \"g:43a04z\" is no colour"},
        {"drawings/d.txt", ": c\n= r:e53935 w:ffffff\nrw\n", "d.txt:2: error: pure white"},
        {"drawings/d.txt", ": c\n= r:e53935 g:43a047\nrr\n", "d.txt:1: error: the drawing never uses 'g'"},
        {"drawings/d.txt", ": c\n= b:3346b8 d:2c4489\nbd\n", "d.txt:2: error: #3346b8 and #2c4489 are only 7.2 apart"},
        {"drawings/d.txt", ": c\n= r:e53935 g:e8e8e8\nrg\n", "d.txt:2: error: #e8e8e8 and the paper are only"},
        {"lists/a.txt", "drawings d.txt 2\n", "a.txt:1: error: d.txt holds 1 drawings"},
        {"lists/a.txt", "drawings d.txt 1\ndrawings d.txt 1\n", "a.txt:2: error: d.txt holds 1 drawings, 0 of them"},
        {"drawings/d.txt",
         ": rabbit\n.X.X.\n.X.X.\nXXXXX\nX.X.X\nXXXXX\n\n: frame\nXXXXX\nX...X\nX...X\nX...X\nXXXXX\n",
         "a.txt:1: error: d.txt holds 2 drawings, but its lines take 1"},
        {"lists/a.txt", "drawings none.txt 1\n", "a.txt:1: error: cannot read"},
        {"lists/a.txt", "mdi:duck:15\nmdi:goose:15\n", "a.txt:2: error: unknown glyph \"mdi:goose\""},
        {"lists/a.txt", "mdi:duck:500\n", "a.txt:1: error: \"500\" is no number from"},
        {"lists/a.txt", "mdi:duck:15:x\n", "a.txt:1: error: \"mdi:duck:15:x\" is no puzzle"},
        {"lists/a.txt", "mdi:duck:15\nemoji:apple:15\n", "a.txt:2: error: \"apple\" is of the wrong kind"},
        {"glyphs.txt", "mdi duck=f1e5\nemoji apple=1f34e apple.2=10fff0\n", "glyphs.txt:2: error: unknown glyph"},
        {"glyphs.txt", "mdi duck=f1e5 duck=f1e6\n", "glyphs.txt:1: error: the name \"duck\" is taken"},
        {"contents.txt", "stages b.txt\n", "b.txt:1: error: \"apple\" is of the wrong kind"},
        {"contents.txt", "collection a.txt 2\npack a.txt 2 Again\n", "contents.txt:2: error: a.txt is named twice"},
        {"contents.txt", "pack b.txt 3\n", "contents.txt:1: error: expected \"pack FILE LEVEL TITLE\""},
    };
    for (const auto& fault : faults) {
        // With two threads, an error found while the puzzles are made must still reach the caller
        // as a SourceError.
        EXPECT_THAT([&] { make({{fault.file, fault.text}}, 2); }, ThrowsMessage<SourceError>(HasSubstr(fault.message)));
    }
}

TEST_F(Maker, KeepsTheColoursOfAGlyphApartFromEachOtherAndFromThePaper) {
    // Emoji whose shades of blue, orange and yellow once came out as colours of their own, too alike to tell apart; a
    // heart whose highlight only just keeps apart from its red; an abacus whose beads, each a colour of its own, give
    // lines of too many numbers.
    const auto lists = make({
        {"glyphs.txt",
         "mdi duck=f1e5\nemoji wizard=1f9d9 scream=1f631 cottage=1f3e1 popper=1f389 heart=1f49d "
         "red-heart=2764 abacus=1f9ee\n"},
        {"lists/b.txt",
         "emoji:wizard:35 emoji:scream:35 emoji:cottage:35 emoji:popper:42 emoji:heart:42 "
         "emoji:red-heart:14 emoji:abacus:36\n"},
    });
    for (const Picture& picture : lists[1].pictures) {
        EXPECT_EQ(tooAlike(picture.palette), std::nullopt) << picture.name;
        // Without this minimum, merging a whole emoji into one ink would be an easy way to pass
        // the check on likeness.
        EXPECT_GE(picture.palette.size(), 2U) << picture.name;
        EXPECT_LE(longestClue(picture.cells), kMostNumbers) << picture.name;
    }
}

TEST_F(Maker, TheSameSourcesGiveTheSameBytesOnAnyNumberOfThreads) {
    for (const unsigned threadCount : {1U, 3U}) {
        const auto lists = make({}, threadCount);
        const std::string folder = sandbox.path(std::to_string(threadCount));
        writeArchives(lists, folder);
        writeServiceFiles(lists, folder);
        writeContactSheets(lists[1].pictures, folder + "/sheet");
    }
    const auto names = sandbox.filesIn("1");
    // Naming one file of each writer keeps the loop below from passing on an empty or half-filled
    // folder.
    EXPECT_THAT(names, testing::IsSupersetOf({"black.dat", "zazavezidov/color/b.dat", "sheet-1.png"}));
    for (const std::string& name : names) {
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
        EXPECT_TRUE(files::readFile(sandbox.path("1/" + name)) == files::readFile(sandbox.path("3/" + name))) << name;
    }
}

TEST_F(Maker, ABlindSampleIsSeededAndItsKeySaysWhatEachNumberIs) {
    const auto lists = make();
    const auto sample = drawSample(lists, 4, 7);
    EXPECT_EQ(drawSample(lists, 4, 7), sample);
    EXPECT_NE(drawSample(lists, 4, 8), sample);
    std::set<std::pair<std::size_t, std::size_t>> places;
    for (const SampledPuzzle& place : sample) places.emplace(place.list, place.index);
    // Four distinct places show that the draw does not repeat a puzzle.
    EXPECT_EQ(places.size(), 4U);

    const auto everything = drawSample(lists, 50, 7);
    // The lists hold 3 + 2 pictures, so asking for 50 yields all five and no repeats.
    ASSERT_EQ(everything.size(), 5U);
    const std::string key = sampleKey(lists, everything);
    EXPECT_THAT(key, testing::StartsWith("number\tplace\torigin\tsize\tband\tkind\n1\t"));
    // The patterns start at the tab after the number, because the seed decides which number a
    // puzzle gets. The place counts from 0 within its list, and the band follows the size: 5x5
    // falls in 5-10, an apple of 12 in 11-14.
    EXPECT_THAT(key, HasSubstr("\ta.txt#0\tdrawing:rabbit\t5x5\t5-10\tblack\n"));
    EXPECT_THAT(key, HasSubstr("\ta.txt#2\tmdi:duck\t"));
    EXPECT_THAT(key, testing::ContainsRegex("\tb\\.txt#0\temoji:apple\t[0-9]+x[0-9]+\t11-14\tcolour\n"));
    EXPECT_THAT(key, testing::ContainsRegex("\tb\\.txt#1\temoji:apple\\.2\t[0-9]+x[0-9]+\t15-25\tcolour\n"));
}

TEST_F(Maker, BlindSheetsCarryTwentyPicturesEach) {
    const auto lists = make();
    // One more than a sheet holds, so the last picture needs a second sheet. The pointers lead
    // into lists, which must outlive the call.
    const std::vector<const Picture*> pictures(21, &lists[0].pictures[0]);
    writeNumberedSheets(pictures, sandbox.path("blind"));
    EXPECT_THAT(sandbox.filesIn("blind"), ElementsAre("sheet-01.png", "sheet-02.png"));
}

TEST(Mending, FillsTheUndecidedCellNearestTheThreshold) {
    // Two cells on a diagonal have the same clues as the other diagonal, so all four cells are
    // undecided. Votes are held per ink with blank first. Of the two blank cells, (1, 0) has 0.4
    // for ink against 0.1 at (0, 1), so it is the one to fill, and the rows then read 1 and 2.
    Sketch sketch{Cells(2, 2), Grid<PerInk>(2, 2, {0, 1})};
    sketch.cells.values = {1, 0, 0, 1};
    sketch.votes.at(0, 1) = {0.9F, 0.1F};
    sketch.votes.at(1, 0) = {0.6F, 0.4F};

    EXPECT_EQ(mend(sketch), 1);
    EXPECT_THAT(sketch.cells.values, ElementsAre(1, 0, 1, 1));
}

TEST(Mending, EndsInAFairPuzzleWhateverAFontDraws) {
    // The fixed seed and plain remainders, in place of a library's distributions, give the same
    // boards on each run.
    std::mt19937 random(1);
    int mended = 0;
    for (int round = 0; round < 60; ++round) {
        const unsigned inkCount = 1 + round % 3;
        // A full board has no blank cell left to fill. This holds for rounds 2 and 4 of every six,
        // so for 20 of the 60.
        const bool full = inkCount > 1 && round % 2 == 0;  // Then only recolouring can help.
        const auto noise = [&](int, int) {
            return static_cast<Ink>(full || random() % 3 == 0 ? 1 + random() % inkCount : kBlank);
        };
        Sketch sketch{Cells::generate(12, 9, noise), Grid<PerInk>(12, 9)};
        mended += mend(sketch) > 0 ? 1 : 0;
        EXPECT_TRUE(undecidedCells(sketch.cells).empty());
    }
    // At most 20 full boards can count here, so passing takes at least one mended board with
    // blanks as well. It also shows that the noise is not fair from the start.
    EXPECT_GT(mended, 20);
}

TEST(Rasterising, AHairlineStillReachesTheBorder) {
    // A block fills the lower half, and a line one pixel wide rises from it at column 30. At 10
    // cells a side a cell spans 20 pixels, so the line lies in column 1 and covers a mere
    // twentieth of each cell there. Judged by area alone it would vanish, and the upper half with
    // it.
    const auto blockWithAerial = Grid<Pixel>::generate(200, 200, [](int row, int col) {
        return Pixel{{}, row >= 100 || col == 30};
    });
    const Picture picture = Rasteriser(makeStencil(blockWithAerial, Style::Solid)).picture(10);
    ASSERT_EQ(picture.cells.rows, 10);
    EXPECT_EQ(picture.cells.at(0, 1), 1);
}

}  // namespace
}  // namespace pixtarn::maker

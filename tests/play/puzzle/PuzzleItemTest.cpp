/*
 * Feeds text records to the puzzle parser and compares the clues, palette and solution grid that
 * come back. Semicolons separate height, width, a palette for colour puzzles, row clues, column
 * clues and Base64 cells. A malformed record must give an empty result, and the daily entry point
 * expects a kind in front of the record.
 */
#include <gtest/gtest.h>

#include "platform/io/Base64.h"
#include "play/puzzle/PuzzleItem.h"

namespace pixtarn {
namespace {

using Grid = std::vector<std::vector<int>>;

const std::string kRabbit = "5;5;1 1,1 1,5,1 1 1,5;3,3 1,3,3 1,3;Ur9fgA==";
const std::string kSixColors = "#FF8000 #000001 #000002 #000003 #000004 #000005";
const std::string kSevenColors = kSixColors + " #000006";

Grid counts(const std::vector<NoteNumberLine>& lines) {
    Grid result;
    for (const NoteNumberLine& line : lines) {
        auto& numbers = result.emplace_back();
        for (const NoteNumberItem& item : line.items) numbers.push_back(item.count);
    }
    return result;
}

// The clues are fixed and need not agree with the cells. Their highest colour index is 5, so six
// colours satisfy them, but the default cells contain a 7 and need seven.
std::string colorRecord(const std::string& palette, const std::string& cellBytes = "\x12\x30\x45\x60\x70") {
    return "3;3;" + palette + ";3 0 1,1 2 2 5,0;1 0,1 1,0 0;" + base64Encode(cellBytes);
}

TEST(PuzzleItem, ParsesABlackAndWhiteRecordWhateverItsSpareSeparators) {
    // The third record also has more Base64 text than 25 cells need. The surplus is ignored, yet
    // recordText keeps the input exactly as given.
    for (const std::string& record :
         {kRabbit, kRabbit + "\r\n", std::string(";5;;5;1  1,,1 1,5,1 1 1 ,5,;3,3 1,3,3 1,3;Ur9fgP//;")}) {
        const auto puzzle = PuzzleItem::parsePuzzle(record, PuzzleTypeBlack);
        ASSERT_TRUE(puzzle) << record;
        EXPECT_EQ(puzzle->recordText, record);
        EXPECT_EQ(puzzle->level, 0);
        EXPECT_EQ(counts(puzzle->rowClues), (Grid{{1, 1}, {1, 1}, {5}, {1, 1, 1}, {5}}));
        EXPECT_EQ(counts(puzzle->columnClues), (Grid{{3}, {3, 1}, {3}, {3, 1}, {3}}));
        EXPECT_EQ(puzzle->solution,
                  (Grid{{0, 1, 0, 1, 0}, {0, 1, 0, 1, 0}, {1, 1, 1, 1, 1}, {1, 0, 1, 0, 1}, {1, 1, 1, 1, 1}}));
    }
}

TEST(PuzzleItem, KeepsRowsAndColumnsApartAndReadsOddNumbersAsZero) {
    // Height and width differ, so swapping them would show. Leading digits count: 3x gives 3 and
    // 2nd gives 2, while x, -1 and the overflowing 99999999999 give 0.
    const auto puzzle = PuzzleItem::parsePuzzle("2;3x;2nd,99999999999;x,-1,0;xA==", PuzzleTypeBlack);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->solution, (Grid{{1, 1, 0}, {0, 0, 1}}));
    EXPECT_EQ(counts(puzzle->rowClues), (Grid{{2}, {0}}));
    EXPECT_EQ(counts(puzzle->columnClues), (Grid{{0}, {0}, {0}}));
}

TEST(PuzzleItem, ParsesAColourRecord) {
    const auto puzzle = PuzzleItem::parsePuzzle(colorRecord(kSevenColors), PuzzleTypeColor);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->type, PuzzleTypeColor);
    ASSERT_EQ(puzzle->palette.size(), 7U);
    EXPECT_EQ(puzzle->palette[0], (Color{255, 128, 0, 255}));
    // Colour clues are pairs of count and zero-based palette index. The last number of 3 0 1 has
    // no partner and is dropped, and the lone 0 yields no item.
    EXPECT_EQ(puzzle->rowClues, (std::vector<NoteNumberLine>{{{{3, 0}}}, {{{1, 2}, {2, 5}}}, {}}));
    EXPECT_EQ(puzzle->solution, (Grid{{1, 2, 3}, {0, 4, 5}, {6, 0, 7}}));
}

TEST(PuzzleItem, AnOddColourGridEndsInTheLastByteEvenBehindSurplusOnes) {
    const auto puzzle = PuzzleItem::parsePuzzle(colorRecord(kSixColors, "\x12\x30\x45\x60\x70\x2F"), PuzzleTypeColor);
    ASSERT_TRUE(puzzle);
    // The sixth byte supplies the ninth cell. The fifth would give 7, which six colours do not
    // cover, and the record would be refused.
    EXPECT_EQ(puzzle->solution[2], (std::vector{6, 0, 2}));
}

TEST(PuzzleItem, RefusesMalformedRecords) {
    std::string tooManyLines;
    for (int i = 0; i <= PuzzleItem::kMaxSide; ++i) tooManyLines += "0,";
    const std::string tooTall = std::to_string(PuzzleItem::kMaxSide + 1) + ";1;" + tooManyLines + ";0;";
    std::string crowdedRow;
    for (int i = 0; i < 3000; ++i) crowdedRow += "1 ";

    // Two sizes aim at 32-bit wrapping: 4294967297 would become 1, and 65536 times 65536 would
    // become 0. In the gap case two single cells of one colour need 1 + 1 + 1 = 3 cells, but the
    // row has 2.
    const std::tuple<const char*, std::string, PuzzleType> cases[] = {
        {"empty", "", PuzzleTypeBlack},
        {"unknown type", kRabbit, PuzzleType{2}},
        {"too few fields for colour", kRabbit, PuzzleTypeColor},
        {"no rows", "0;1;,;1;gA==", PuzzleTypeBlack},
        {"size overflows", "4294967297;1;1;1;gA==", PuzzleTypeBlack},
        {"cell count overflows", "65536;65536;1;1;gA==", PuzzleTypeBlack},
        {"huge but consistent", tooTall + base64Encode(std::string(100, '\0')), PuzzleTypeBlack},
        {"a row line missing", "2;1;1;1;gA==", PuzzleTypeBlack},
        {"a column line too many", "1;1;1;1,1;gA==", PuzzleTypeBlack},
        {"the ninth cell missing", "3;3;1,1,1;1,1,1;gA==", PuzzleTypeBlack},
        {"cells are no Base64", "1;1;1;1;????", PuzzleTypeBlack},
        {"colour cells missing", colorRecord(kSevenColors, "\x12\x30\x45\x60"), PuzzleTypeColor},
        {"cell outside the palette", colorRecord(kSixColors), PuzzleTypeColor},
        {"clue outside the palette", "1;1;#000000;1 1;1 0;EA==", PuzzleTypeColor},
        {"no colours", "1;1; ;0;0;AA==", PuzzleTypeColor},
        {"more runs than the row has room for", "1;5;" + crowdedRow + ";1,1,1,1,1;+A==", PuzzleTypeBlack},
        {"a run longer than its column", "1;1;1;2;gA==", PuzzleTypeBlack},
        {"runs of one colour need a gap", "1;2;#000000;1 0 1 0;1 0,1 0;EQ==", PuzzleTypeColor},
    };
    for (const auto& [fault, record, type] : cases) EXPECT_FALSE(PuzzleItem::parsePuzzle(record, type)) << fault;
}

TEST(PuzzleItem, ADailyTextNamesItsKindAndIsOfExpertLevel) {
    const auto color = PuzzleItem::parseDailyPuzzle("color;" + colorRecord(kSevenColors));
    ASSERT_TRUE(color);
    EXPECT_EQ(color->type, PuzzleTypeColor);
    EXPECT_EQ(color->level, GameLevelTypeExpert);

    // The capital letter matters: Color is not the colour kind, so the rest is read as black and
    // white.
    const auto black = PuzzleItem::parseDailyPuzzle("Color;" + kRabbit);
    ASSERT_TRUE(black);
    EXPECT_EQ(black->type, PuzzleTypeBlack);
    EXPECT_EQ(black->recordText, kRabbit);

    for (const char* text : {"", ";;", "color", "color;", "<html>;</html>"}) {
        EXPECT_FALSE(PuzzleItem::parseDailyPuzzle(text)) << text;
    }
}

}  // namespace
}  // namespace pixtarn

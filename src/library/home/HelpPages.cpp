/*
 * Builds tutorial pages as layers whose parts are stacked downwards from contentTop_. Pages 1 to 5
 * just describe a Lesson, and createLesson turns it into text, board, frames and toolbar;
 * createPage51 and createPage6 put their parts together themselves. Each part takes its place from
 * the bounding box or position of the one above it, so text comes before board, and board before
 * frames and toolbar. The constructor parses both sample puzzles once, and the pages share them.
 */
#include "library/home/HelpPages.h"

#include <optional>

#include "play/board/BoardLayer.h"
#include "play/screen/SolutionImage.h"
#include "play/toolbar/ToolbarLayer.h"
#include "services/ColorDef.h"
#include "services/LocalizableUtil.h"
#include "ui/Elements.h"

namespace pixtarn {
namespace {

// The first clue list runs over the rows from the top, the second over the columns from the left.
// The marks, spans and clue indexes in createPage2 to createPage5 are written out by hand to agree
// with these clues, so another sample needs all of them redone.
constexpr std::string_view kSmallSample = "5;5;1 1,1 1,5,1 1 1,5;3,3 1,3,3 1,3;Ur9fgA==";
constexpr std::string_view kLargeSample =
    "30;30;7,9,10,12,12,12,12,4 11,6 10,8 8,9 9,10 3 6,11 3 3 2,11 3 1 2,14 1,14 2 2,13 1 1 1,14 2 1 1 1,13 2 1 2 2"
    ",5 7 3 2,8 1,8 2 1,4 4 1,3 1 5 2,1 2 4 2,1 3 2 2,1 2 2,2 9,6 2,5;5,9,11,13,13,13,13,12,10,12,12,12,12 1,12 1,3"
    " 5 2,4 2 3 1 1,8 1 2 2 1,11 6,11 3 4,12 1 3 3,13 1 1 1 1,14 4 1 1,13 2 3,12 4 2,9 2 1 5 1,7 2 2 4 2,5 3 2 2,4 "
    "2,2 2,5;AAB/AAAD/gAAD/wAAH/4AAH/4AAH/4AAH/4HgD/4PwD/wf4B/gf8H/A/8cfg/+4Ow/+4EY//wAI//wYMf/wkEf/40UP/402H38cDAH"
    "+ABAH+AxADwB5ADhD7ABDD2ABHBsAAhgYAAZ/wAAPzAAAA+AA=";

// A floor for the height of the text label, so that boards under short texts start at the same
// height. A text 180 high still takes up 300.
constexpr float kMinTextHeight = 300;
constexpr Color kTextColor{51, 51, 51};

/// The cells from a lower-left one to an upper-right one.
struct CellSpan {
    Cell first;
    Cell last;
};

// Cells are {column, row} from zero, with row 0 at the top, so these are the second and fourth
// cells of the fourth row. Each span covers a single cell.
const std::vector<CellSpan> kGapsOfFourthRow{{{1, 3}, {1, 3}}, {{3, 3}, {3, 3}}};

// The cap keeps texts and boards from growing on wide screens: 1080 stays 1080, but 2000 gives
// 1440.
float contentWidth() {
    return std::min(visibleSize().width, 1440.0f);
}

/// From rows that are drawn with "#" for a fill, "x" for an X and "." for an empty cell.
std::vector<std::string> progressOf(const std::vector<std::string_view>& rows) {
    std::vector<std::string> progress;
    for (const std::string_view row : rows) {
        // Produces one code for each cell, row after row from the top, so "#x#" becomes "0", "-1",
        // "0". Any other character counts as empty, and no rows at all give an empty list.
        for (const char mark : row) progress.emplace_back(mark == '#' ? "0" : mark == 'x' ? "-1" : "-2");
    }
    return progress;
}

// The next three give rectangles in the page.

Rect frameOfCells(const BoardLayer& board, CellSpan span) {
    const Rect first = board.util().cellRect(span.first);
    const Rect last = board.util().cellRect(span.last);
    // The span has to start at its lower-left cell, or the width or height turns negative. The
    // cell rectangles are relative to the board, so the board must already be placed when its
    // position is added.
    return Rect{first.x, first.y, last.right() - first.x, last.top() - first.y}.movedBy(board.position());
}

Rect frameOfRowClue(const BoardLayer& board, int row) {
    const Rect panel = board.leftPanelRect();
    const float step = panel.height / static_cast<float>(board.util().rows);
    // Rows count from the top while y grows upwards, hence row + 1 steps down to reach the lower
    // edge. With a panel 500 high and 5 rows, row 2 starts 300 below the top and is 100 high.
    return Rect{0, panel.top() - step * static_cast<float>(row + 1), panel.width, step}.movedBy(board.position());
}

Rect frameOfColumnClue(const BoardLayer& board, int col) {
    const Rect panel = board.topPanelRect();
    const float step = panel.width / static_cast<float>(board.util().cols);
    // Takes what the board has beyond its grid, plus 25, instead of the panel's own height: a
    // board 1000 high with a grid of 700 gives 325.
    const float height = board.height() - board.util().boardSize.height + 25;
    return Rect{panel.x + step * static_cast<float>(col), panel.y, step, height}.movedBy(board.position());
}

/// A speech bubble above `toolbar`, pointing at its left half.
void addToolbarBubble(Node& page, const Rect& toolbar) {
    constexpr float kPadding = 40;
    Sprite* arrow = page.addChild(createSprite("menu-arrow-down.png"));
    // The arrow is placed first because the panel is then hung from its bounding box.
    arrow->place(anchor::kBottom, {toolbar.x + toolbar.width / 4, toolbar.top() + 40});

    const float width = toolbar.width * 3 / 4;
    auto text = createBoxedLabel(getLocalString("FIRST_HELP_MORE_TOOLBAR_TEXT"), 60, ColorDef::getHelpWindowTextColor(),
                                 {width - 2 * kPadding, 0}, TextAlign::Left);
    // The text wraps within the padding and its height decides that of the panel, so it is
    // measured here, before the label is moved into the panel below. A toolbar 1000 wide gives a
    // panel of 750 and a text of 670.
    Node* panel = page.addChild(createNineSlice("menu-back-down.png", {width, text->height() + 2 * kPadding}));
    panel->place(anchor::kBottomLeft, {arrow->boundingBox().x - 140, arrow->boundingBox().top()});
    panel->addChild(std::move(text), panel->contentSize().center());
}

}  // namespace

/// One step of the small sample's solution.
struct HelpPages::Lesson {
    // The pages name these fields in designated initializers, which must follow the order of
    // declaration.
    std::string_view textKey;
    float gapUnderText = 30;
    // Rows from the top in the notation of progressOf; left out, the board has no marks.
    std::vector<std::string_view> marks{};
    std::vector<CellSpan> framedCells{};
    // Clue indexes count from zero, rows from the top and columns from the left. Row 0 is a valid
    // choice, which is why "no frame" is an empty optional.
    std::optional<int> framedRowClue{};
    std::optional<int> framedColumnClue{};
    // The tool drawn as selected; toolFramed puts the green frame around this same tool.
    ToolbarFillType tool = ToolbarFillTypeBlock;
    bool toolFramed = false;
};

// The board area is fixed here from the visible size at this moment and is twice as high as wide:
// a content width of 1440 gives 1140 by 2280.
HelpPages::HelpPages(float contentTop)
    : contentTop_(contentTop),
      boardArea_(Size{1, 2} * (contentWidth() - 300)),
      smallSample_(PuzzleItem::parsePuzzle(kSmallSample, PuzzleTypeBlack)),
      largeSample_(PuzzleItem::parsePuzzle(kLargeSample, PuzzleTypeBlack)) {}

Ref<Layer> HelpPages::createPage1() const {
    return createLesson({.textKey = "HELP_PAGE_DESC_1", .gapUnderText = 15});
}

// The third row's clue is 5 in a puzzle five columns wide, so the whole row can be filled without
// looking at anything else.
Ref<Layer> HelpPages::createPage2() const {
    return createLesson({.textKey = "HELP_PAGE_DESC_2",
                         .marks = {".....", ".....", "#####", ".....", "....."},
                         .framedCells = {{{0, 2}, {4, 2}}},
                         .framedRowClue = 2,
                         .toolFramed = true});
}

// The clue 1 1 1 needs three fills and two gaps, exactly five cells, so the gaps can only be the
// second and fourth.
Ref<Layer> HelpPages::createPage3() const {
    return createLesson({.textKey = "HELP_PAGE_DESC_3",
                         .marks = {".....", ".....", "#####", "#.#.#", "....."},
                         .framedCells = kGapsOfFourthRow,
                         .framedRowClue = 3});
}

// The gaps framed on the page before now carry an X, and the X tool is shown in use. The last row,
// whose clue is 5, is filled as well.
Ref<Layer> HelpPages::createPage4() const {
    return createLesson({.textKey = "HELP_PAGE_DESC_4",
                         .marks = {".....", ".....", "#####", "#x#x#", "#####"},
                         .framedCells = kGapsOfFourthRow,
                         .framedRowClue = 3,
                         .tool = ToolbarFillTypeX,
                         .toolFramed = true});
}

// The second column's clue is 3 1, which with one gap takes up all five cells. The first span runs
// from row 2 to row 0, since the lower cell must come first.
Ref<Layer> HelpPages::createPage5() const {
    return createLesson({.textKey = "HELP_PAGE_DESC_5",
                         .marks = {"x#x#x", "x#x#x", "#####", "#x#x#", "#####"},
                         .framedCells = {{{1, 2}, {1, 0}}, {{1, 4}, {1, 4}}},
                         .framedColumnClue = 1});
}

Ref<Layer> HelpPages::createPage51() const {
    auto page = Layer::create();
    const BoardLayer* board = addBoard(*page, largeSample_, {}, contentTop_ - 180);

    ToolbarLayer* toolbar = page->addChild(ToolbarLayer::createToolbar(largeSample_->palette, nullptr));
    toolbar->setType(ToolbarTypeKeyboard, false);
    toolbar->setScale(0.65f);
    toolbar->place(anchor::kTop, {page->width() / 2, board->position().y - 60});

    // Read after the toolbar is scaled and placed, because both the green frame and the bubble are
    // laid out around this box.
    const Rect box = toolbar->boundingBox();
    page->addChild(createNineSlice("grid-green.png", {page->width() - 240, box.height + 80}), box.center());
    addToolbarBubble(*page, box);
    return page;
}

Ref<Layer> HelpPages::createPage6(Ref<Node> button) const {
    auto page = Layer::create();
    Label* text = addText(*page, "HELP_PAGE_DESC_6");
    text->setAlignment(TextAlign::Center);
    // The button is added as it comes, so its position is up to the caller.
    page->addChild(std::move(button));
    showImage(*page, text->boundingBox().y - 100);
    return page;
}

Ref<Layer> HelpPages::createLesson(const Lesson& lesson) const {
    auto page = Layer::create();
    const float boardTop = addText(*page, lesson.textKey)->boundingBox().y - lesson.gapUnderText;
    // The board must stand in its final place from here on: the frames and the toolbar below are
    // computed from its position.
    const BoardLayer& board = *addBoard(*page, smallSample_, progressOf(lesson.marks), boardTop);

    std::vector<Rect> cellFrames;
    for (const CellSpan span : lesson.framedCells) cellFrames.push_back(frameOfCells(board, span));
    drawGridFrame(*page, cellFrames, "grid-yellow.png");
    if (const auto row = lesson.framedRowClue) drawGridFrame(*page, {frameOfRowClue(board, *row)}, "grid-blue.png");
    if (const auto col = lesson.framedColumnClue)
        drawGridFrame(*page, {frameOfColumnClue(board, *col)}, "grid-blue.png");

    // One flag drives both tools, so exactly one is selected and the other is never framed. Page 4
    // passes false, false, true, true.
    const bool fills = lesson.tool == ToolbarFillTypeBlock;
    page->addChild(createToolbar(fills, fills && lesson.toolFramed, !fills, !fills && lesson.toolFramed))
        ->place(anchor::kTopLeft, {0, board.position().y - 120});
    return page;
}

Ref<Label> HelpPages::createTextSprite(std::string text) {
    auto label = createBoxedLabel(std::move(text), 70, kTextColor, {contentWidth() - 160, 0}, TextAlign::Left);
    // The label is first wrapped at its natural height, then given that height or the minimum,
    // whichever is larger.
    label->setDimensions({label->width(), std::max(label->height(), kMinTextHeight)});
    return label;
}

// Returns the label already placed, so callers can read its bounding box to put the next part
// below. The page owns it.
Label* HelpPages::addText(Node& page, std::string_view key) const {
    Label* text = page.addChild(createTextSprite(getLocalString(key)));
    text->place(anchor::kTop, {page.width() / 2, contentTop_});
    return text;
}

BoardLayer* HelpPages::addBoard(Node& page, Ref<const PuzzleItem> puzzle, const std::vector<std::string>& progress,
                                float top) const {
    BoardLayer* board = page.addChild(BoardLayer::createBoardShow(boardArea_.width, boardArea_.height));
    board->updateBoardWithPuzzle(std::move(puzzle), true, progress);
    board->place(anchor::kTop, {page.width() / 2, top});
    return board;
}

Ref<Layer> HelpPages::createToolbar(bool fillSelected, bool fillFramed, bool xSelected, bool xFramed) {
    auto xTool = createSprite(xSelected ? "tb-X-btn-select.png" : "tb-X-btn.png");
    auto fillTool = createSprite(fillSelected ? "tb-block-select.png" : "tb-block.png");
    // The bar is 80 higher than the taller image and a tool's frame adds only 40, which leaves at
    // least 20 above and below a frame.
    auto bar = Layer::create({visibleSize().width, std::max(xTool->height(), fillTool->height()) + 80});

    const auto addTool = [&bar](const Ref<Sprite>& tool, float offset, bool framed) {
        const Point center = bar->contentSize().center() + Point{offset, 0};
        bar->addChild(tool, center)->setScale(0.9f);
        if (framed) bar->addChild(createNineSlice("grid-green.png", {tool->width() + 40, tool->height() + 40}), center);
    };
    addTool(xTool, -160, xFramed);
    addTool(fillTool, 160, fillFramed);
    return bar;
}

void HelpPages::drawGridFrame(Node& page, const std::vector<Rect>& rectangles, const std::string& image) {
    for (const Rect& frame : rectangles) page.addChild(createNineSlice(image, frame.size()), frame.center());
}

void HelpPages::showImage(Node& page, float top) const {
    // Cells get a whole number of pixels, the largest that fits two thirds of the board area both
    // ways, and at least 1. An area of 1140 by 2280 leaves 760 by 1520, so five columns and rows
    // give min(152, 304) = 152.
    const Size room = boardArea_ * (2.0f / 3);
    const int cellPixels = std::max(1, std::min(static_cast<int>(room.width) / smallSample_->cols,
                                                static_cast<int>(room.height) / smallSample_->rows));
    Sprite* picture = page.addChild(Sprite::create(
        Picture::fromImage(solutionImage(*smallSample_, cellPixels, ColorDef::getSceneDefaultBackColor()))));
    picture->place(anchor::kTop, {page.width() / 2, top});

    Label* name = page.addChild(Label::create(getLocalString("HELP_PAGE_RABIT"), 75, ColorDef::getCommonBlueColor()));
    name->setBold(true);
    name->place(anchor::kTop, {page.width() / 2, picture->boundingBox().y - 15});
}

}  // namespace pixtarn

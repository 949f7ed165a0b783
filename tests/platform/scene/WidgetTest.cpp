/*
 * Operates buttons, tables, scroll views, pages and edit boxes through simulated taps, drags,
 * wheel turns and keys. The table and edit box fixtures implement the delegate interfaces
 * themselves and record each call, so a test compares what the user did with what the owner was
 * told. Scrolling is checked through the content offset, where a larger value shows lower content.
 * Time is advanced explicitly wherever a glide or a snap has to finish.
 */
#include <gmock/gmock.h>

#include "platform/widgets/Button.h"
#include "platform/widgets/EditBox.h"
#include "platform/widgets/PageView.h"
#include "platform/widgets/TableView.h"
#include "support/Driver.h"

namespace pixtarn {
namespace {

using testing::ElementsAre;

// Scaling to the wanted size makes the touch area independent of the size of the picture.
Ref<Button> tapArea(Size size) {
    auto button = Button::create("image/default/transparent.png");
    button->scaleToSize(size);
    return button;
}

TEST(Button, EndsOnlyWhenLiftedOverIt) {
    Driver game;
    auto button = tapArea({200, 200});
    button->setPosition({100, 100});
    std::vector<TouchEvent> events;
    game.showNode(button)->onTouch([&](Button&, TouchEvent event) { events.push_back(event); });

    // The button covers 0 to 200 on both axes, so the first tap misses it and the second hits. The
    // drag starts inside and is lifted outside, so it ends in Cancelled instead of Ended.
    game.tap({300, 300});
    game.tap({190, 190});
    game.drag({100, 100}, {300, 300}, 1);
    using enum TouchEvent;
    EXPECT_THAT(events, ElementsAre(Began, Ended, Began, Moved, Cancelled));
}

class TableTest : public testing::Test, public TableViewDataSource, public TableViewDelegate {
protected:
    int numberOfCells(TableView&) override { return rows; }
    Size cellSize(TableView&, int) override { return {1440, 200}; }
    // Offers a spare cell first and counts only newly built ones, so the counter shows how well
    // cells are reused. The button covers the left 200 units of a row.
    Ref<TableViewCell> cellAtIndex(TableView& view, int) override {
        if (auto spare = view.dequeueCell<TableViewCell>()) return spare;
        ++cellsBuilt;
        auto cell = std::make_shared<TableViewCell>();
        cell->addChild(tapArea({200, 200}), Point{100, 100})->onClick([this] { ++buttonClicks; });
        return cell;
    }
    void tableCellTouched(TableView&, TableViewCell& cell) override { touched.push_back(cell.tableRow()); }
    void tableCellHighlight(TableView&, TableViewCell&) override { ++highlighted; }
    // Up for every highlight and down for every release, so any value but 0 at the end means that
    // a highlight was left on.
    void tableCellUnhighlight(TableView&, TableViewCell&) override { --highlighted; }

    void load(int count) {
        rows = count;
        table->reloadData();
    }
    float offset() const { return table->contentOffset().y; }

    int rows = 0;
    int cellsBuilt = 0;
    int buttonClicks = 0;
    int highlighted = 0;
    std::vector<int> touched;
    Driver game;
    // The fixture passes itself as data source while its members are still being set up, so the
    // fields its callbacks use have to stand above this one.
    TableView* table = game.showNode(TableView::create({1440, 2000}, *this, this));
};

TEST_F(TableTest, FewRowsHangFromTheTopWithRowZeroLowest) {
    load(3);
    game.drag({700, 500}, {700, 1500});
    // Three rows take 600 of the 2000 units and hang from the top: row 2 at 1800 to 2000, row 0 at
    // 1400 to 1600. The first tap is above the table and the last below the rows.
    for (const float y : {2100.f, 1900.f, 1500.f, 1300.f}) game.tap({700, y});
    EXPECT_THAT(touched, ElementsAre(2, 0));
    EXPECT_EQ(highlighted, 0);
}

TEST_F(TableTest, BuildsOnlyTheRowsInViewAndClampsItsOffset) {
    load(1000);
    // The offset starts at view height minus content height, which shows the top. Each wheel notch
    // then adds 300.
    EXPECT_EQ(offset(), 2000 - 200'000);
    for (int notch = 0; notch < 20; ++notch) game.wheel({700, 700}, -1);
    EXPECT_EQ(offset(), 2000 - 200'000 + 6000);

    table->setContentOffset({0, 500});
    EXPECT_EQ(offset(), 0);
    load(1020);
    // The distance from the top is kept. It was 198,000 before, and the new top is 2000 - 204,000
    // = -202,000, which gives -4000.
    EXPECT_EQ(offset(), -4000) << "the rows in view stay in view";
    // Ten rows fill the view, and an eleventh appears when the offset cuts through a row. All
    // later rows reuse these cells.
    EXPECT_EQ(cellsBuilt, 11);
}

TEST_F(TableTest, ADragIsNoTapEvenFromAButtonAndAFlingGlidesOn) {
    load(1000);
    const float top = offset();
    game.drag({100, 500}, {100, 560});
    game.drag({700, 500}, {700, 1440});
    game.advance(1s);
    // The drags add 60 and 940, and the list neither loses the first units of a drag nor glides on
    // after a slow one.
    EXPECT_FLOAT_EQ(offset(), top + 1000);

    game.fling({700, 500}, {700, 1000});
    game.advance(200ms);
    game.tap({700, 700});
    // The finger itself moved the list only to top + 1500, so the rest comes from the glide.
    EXPECT_GT(offset(), top + 2000);
    EXPECT_GT(game.runtime().idleTime(), 3600) << "the tap caught the list";
    EXPECT_THAT(touched, ElementsAre());
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(highlighted, 0);

    // With the list at rest a tap works again. It goes to the button and not to the row around it.
    game.tap({100, 700});
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(TableTest, AMaskKeepsTheWheelFromTheList) {
    load(100);
    const float top = offset();
    // An empty listener is enough for the layer in front to claim the input, wheel included.
    table->parent()->addChild(Layer::create())->setTouchListener({});
    game.wheel({700, 700}, -1);
    EXPECT_EQ(offset(), top);
}

TEST(ScrollView, SpringsBackFromBeyondItsEnd) {
    Driver game;
    auto* view = game.showNode(ScrollView::create({1440, 1000}));
    view->setContentHeight(3000);
    view->setBounce(true);
    game.drag({700, 900}, {700, 100});
    // The list already starts at its top end, so pulling it down by 800 moves it past that end
    // until the bounce brings it back.
    EXPECT_LT(view->contentOffset().y, view->topOffset() - 100);
    game.advance(2s);
    EXPECT_EQ(view->contentOffset().y, view->topOffset());
}

TEST(PageView, SnapsToTheNextPageOrBack) {
    Driver game;
    auto* pages = game.showNode(PageView::create(visibleSize()));
    for (const char* text : {"one", "two"}) {
        auto page = Layer::create();
        page->addChild(Label::create(text, 60), Point{720, 1280});
        pages->addPage(page);
    }
    int turns = 0;
    pages->onPageTurned([&] { ++turns; });

    // A drag of 100 is too short and snaps back, and 500 turns the page. The third drag finds no
    // page after the last one, so only two turns are reported.
    for (const auto& [way, shown] : {std::pair{-100.f, "one"}, {-500.f, "two"}, {-500.f, "two"}, {500.f, "one"}}) {
        game.drag({700, 700}, {700 + way, 700});
        game.advance(1s);
        ASSERT_THAT(game.texts(), ElementsAre(shown));
        EXPECT_EQ(game.findText(shown)->screenBox().center().x, 720);
    }
    EXPECT_EQ(turns, 2);
}

class EditBoxTest : public testing::Test, public EditBoxDelegate {
protected:
    void SetUp() override {
        box->setPosition({720, 1280});
        box->setPlaceholder("Name", kBlack);
        box->setDelegate(this);
    }
    void editBoxEditingDidBegin(EditBox&) override { events.emplace_back("began"); }
    void editBoxEditingDidEnd(EditBox&) override { events.emplace_back("ended"); }
    void editBoxReturn(EditBox&) override { events.emplace_back("return"); }

    std::vector<std::string> events;
    Driver game;
    EditBox* box = game.showNode(EditBox::create({800, 100}, 64, kBlack));
};

TEST_F(EditBoxTest, EditsWholeCharactersAndMasksThem) {
    EXPECT_THAT(game.texts(), ElementsAre("Name"));
    game.tap(*box);
    game.type("aé日\r\nz");
    // The line break was dropped on input and the caret now stands before "z", so Backspace
    // removes the three-byte character as a whole.
    game.pressKey(EditKey::Left);
    game.pressKey(EditKey::Backspace);
    game.runtime().input().textFocus()->setComposition("ほ");
    EXPECT_THAT(game.texts(), ElementsAre("aéほz"));
    // Typed text replaces the composition, which was shown on the screen but was not yet part of
    // the content.
    game.type("本");
    game.pressKey(EditKey::Home);
    // At the start of the text Backspace has nothing to remove, whereas Delete takes the "a" after
    // the caret.
    game.pressKey(EditKey::Backspace);
    game.pressKey(EditKey::Delete);
    EXPECT_EQ(box->text(), "é本z");

    box->setMasked(true);
    // One dot per character: the three characters take six bytes.
    EXPECT_THAT(game.texts(), ElementsAre("•••"));

    std::string pasted;
    for (int i = 0; i < 500; ++i) pasted += "語";
    game.type(pasted);
    EXPECT_LT(box->text().size(), pasted.size());
    // The box shortens long input. If the cut fell inside a three-byte character, the repaired
    // copy would differ from the text.
    EXPECT_EQ(box->text(), makeValidUtf8(box->text()));
}

TEST_F(EditBoxTest, ReturnATapElsewhereAndLeavingEndTheEditing) {
    game.tap(*box);
    game.tap(*box);
    game.pressKey(EditKey::Return);
    game.tap(*box);
    game.tap({5, 5});
    game.tap(*box);
    box->removeFromParent();
    // The second tap on the focused box does not begin again, and "ended" comes before "return".
    // Removing the box clears the focus without a last "ended".
    EXPECT_THAT(events, ElementsAre("began", "ended", "return", "began", "ended", "began"));
    EXPECT_EQ(game.runtime().input().textFocus(), nullptr);
}

}  // namespace
}  // namespace pixtarn

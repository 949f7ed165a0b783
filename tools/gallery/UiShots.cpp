/*
 * Stages the common controls, table cells, panels, dialogs and menus on an otherwise empty page.
 * onPage creates a Page, lets a fill function put things on it and then waits half a second.
 * Controls and cells are stacked from top to bottom with append, which keeps track of the free
 * space, while dialogs and menus are added over the page with addChild. No handler does anything,
 * since the pictures only need the looks.
 */
#include <fmt/core.h>

#include "Shots.h"
#include "services/ColorDef.h"
#include "services/KbUserDefault.h"
#include "services/LocalizableUtil.h"
#include "ui/ConfirmLayer.h"
#include "ui/HeaderLayer.h"
#include "ui/Image9SpriteButton.h"
#include "ui/ImageSwitchButton.h"
#include "ui/InforNotifyLayer.h"
#include "ui/InforNotifyLayer1.h"
#include "ui/LineInputLayer.h"
#include "ui/MainPageHeadLayer.h"
#include "ui/MenuLayer.h"
#include "ui/RequestDialog.h"
#include "ui/SceneBase2.h"
#include "ui/StateButton.h"
#include "ui/StatusPanels.h"
#include "ui/TableCell.h"
#include "ui/TextButton.h"
#include "ui/TextInputLayer.h"

namespace pixtarn {
namespace {

/// An empty page with a header bar, to show things on.
class Page : public SceneBase2 {
public:
    // The button gets an empty handler; it is there for its looks and as the place from which the
    // drop-down menu hangs.
    Page() : SceneBase2(SceneSwitchTypeSlide), header(addHeader(getLocalString("MENU_LIST_PAGE_TITLE"))) {
        header->enableRightButtonWith("menu-btn.png", {});
    }

    /// Adds a node under the one before it.
    template <typename T>
    T* append(Ref<T> node, float gap = 40) {
        // Heights count upwards, so moving down means subtracting. With the free edge at 1000 and
        // a gap of 40, a node 156 high has its top at 960 and leaves the edge at 844 - 40, which
        // is 804.
        node->place(anchor::kTop, {width() / 2, free_ - gap});
        // Has to be read before the node is moved into addChild, because the reference is empty
        // afterwards.
        free_ = node->boundingBox().y;
        return addChild(std::move(node));
    }

    // Public so that a fill function can reach the header, as addDropDownMenu does for its anchor.
    HeaderLayer* header;

private:
    // The lower edge of what has been appended so far, from which the next gap is measured. It
    // starts at the height of the page area and falls with each append.
    float free_ = HeaderLayer::pageSize().height;
};

/// A shot of a page once its fades and slides are over.
Shot onPage(std::string name, void (*fill)(Page&)) {
    // The fill function is a plain pointer, so the lambdas in the table below cannot capture
    // anything. The page is created when the stage runs, which also puts off the text lookup in
    // its constructor until then.
    return {std::move(name), [fill](Driver& driver) {
                fill(*driver.showNode(std::make_shared<Page>()));
                driver.advance(0.5s);
            }};
}

void addControls(Page& page) {
    page.append(MainPageHeadLayer::createHead(MainPageHeaderTypeGoback, nullptr))->setLeftButtonLabel("128");
    HeaderLayer* header = page.append(HeaderLayer::create());
    header->titleLabel().setText(getLocalString("ME"));
    header->enableRightTextButtonWith(getLocalString("LOGIN_SCENE_BTN_REGISTER"), {});

    const Size field{page.width(), 196};
    page.append(TextInputLayer::createInput(field, "name.png", getLocalString("LOGIN_SCENE_NAME_PLACEHOLDER")));
    // A gap of 3 keeps the two fields together as one form, with a thin line of the page between
    // them.
    TextInputLayer* password = page.append(TextInputLayer::createInput(field, "password.png", {}), 3);
    // Masked so that the picture shows how a field hides its text.
    password->setMasked(true);
    password->editBox().setText("password");

    const Size wide{920, 156};
    const Size head{250, 250};
    page.append(Image9SpriteButton::createBlue(wide, getLocalString("OK"), {}));
    // The same button in each alignment, stacked without a gap so that the shift of the text is
    // easy to compare.
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        page.append(TextButton::createButton(wide, getLocalString("OK"), ColorDef::getCommonBlueColor,
                                             ColorDef::getDialogBtnTextPressColor, 72, {}, align),
                    0);
    }
    page.append(ImageButton::createButton({130, 130}, "menu-btn.png", "menu-btn.png", {}));
    // Shown selected, whereas the switch button after it keeps the state it was created in.
    page.append(StateButton::createButton(0, head, "p0.png", "p1.png", {}), 0)->selectSelf();
    page.append(ImageSwitchButton::createButton(head, {"p2.png"}, {"p3.png"}, {}), 0);
}

void addCells(Page& page) {
    // Cells follow each other without a gap and take the full width, as they would in a table. The
    // name is passed on to the cell and matters here for the two puzzle rows, which set no title
    // themselves.
    const auto add = [&](TableCellType type, float height = 200, const std::string& name = {}) {
        return page.append(TableCell::createCell(page.width(), height, type, name), 0);
    };
    add(TableCellTypeMenuList)->titleLabel->setText(getLocalString("MENU_LIST_PAGE_TABLE_ITEM_SETTING"));

    TableCell* row = add(TableCellTypeFolderList);
    row->accentLabel->setText(getLocalString("FOLDER_LIST_ITEM_CONTINUE_GAME"));
    row->detailLabel->setText("12");
    // The pointer is reused for the next cell; the page keeps the one before.
    row = add(TableCellTypeFolderList);
    row->titleLabel->setText(getLocalString("FOLDER_LIST_ITEM_BEGINNER"));
    row->detailLabel->setText("(5-10)");
    row->setHighlight();
    add(TableCellTypeFolderList)->mainLabel->setText(getLocalString("FOLDER_LIST_ITEM_MORE_BLACK"));

    add(TableCellTypePuzzleBlackList, 280, "128")->detailLabel->setText("15 x 15");
    row = add(TableCellTypePuzzleColorList, 280, "Lighthouse at dusk");
    row->detailLabel->setText("50 x 50");
    // Of the two puzzle rows only this one is marked as solved, so both looks are in the picture.
    row->solvedMark->setVisible(true);

    row = add(TableCellTypeMorePuzzleList);
    row->numberLabel->setText("12");
    row->titleLabel->setText("Harbour (20 x 20)");
    // Only the first entry spells out the pair, from which the element type is deduced; the second
    // is converted to it. The two results differ in form, a plain score and a time.
    for (const auto& [type, result] :
         {std::pair{TableCellTypeTotalRanking, "128400"}, {TableCellTypeDailyRanking, "01:12:45"}}) {
        row = add(type);
        row->numberLabel->setText("1024");
        row->titleLabel->setText("Marigold");
        row->trailingLabel->setText(result);
    }
}

void addStatusPanels(Page& page) {
    page.append(WaitLayer::createLayer(getLocalString("RANKING_PAGE_EMPTY_TEXT")));
    // The wide gap keeps this panel clear of the waiting panel above it.
    page.append(ErrorLayer::createLayer(getLocalString("REGISTER_SCENE_FAILURE")), 400);
    // Laid over the page instead of stacked, so it does not move the free edge.
    page.addChild(LoadingLayer::create());
    // Shown through its own static call and not added to the page. It has to last longer than the
    // half second that onPage waits.
    InforNotifyLayer::showText(getLocalString("REGISTER_SCENE_FAILURE"));
}

void addLongNotice(Page& page) {
    std::string text;
    // Repeats one text six times to get a notice far longer than a usual one.
    for (int paragraph = 0; paragraph < 6; ++paragraph) text += getLocalString("REQ_COMMENT_TEXT") + "\n";
    page.addChild(InforNotifyLayer1::create(text));
}

void addConfirmDialog(Page& page) {
    // Needs no listener, because no button is pressed before the picture is taken.
    page.addChild(ConfirmLayer::create(getLocalString("REQ_COMMENT_TITLE"), getLocalString("REQ_COMMENT_TEXT"),
                                       getLocalString("OK"), nullptr));
}

void addLineInputDialog(Page& page) {
    page.addChild(LineInputLayer::create(getLocalString("PUZZLE_LIST_DELETE_IMAGE"),
                                         getLocalString("PUZZLE_LIST_DELETE_DLG_DESC") + "(1 - 120)", "e.g. 3,15-27",
                                         getLocalString("OK"), nullptr));
}

void addPromoteDialog(Page& page) {
    // Stored before the layer is created, so that it has a description to show.
    KbUserDefault::saveString("A calm game of numbers", setting::kMoreAppEnDesc);
    page.addChild(ReqPromoteLayer::createLayer());
}

std::vector<KbMenuItem> rangeItems(int count) {
    std::vector<KbMenuItem> items;
    items.reserve(count);
    for (int k = 0; k < count; ++k) {
        // Each range spans 360 numbers: the first item reads 1 - 360, the second 361 - 720 and is
        // highlighted, and the tenth reads 3241 - 3600. With a count of 1 or less nothing is
        // highlighted.
        items.push_back({.title = fmt::format("{} - {}", 360 * k + 1, 360 * (k + 1)), .highlight = k == 1});
    }
    return items;
}

void addDropDownMenu(Page& page) {
    // Both entries carry only a title. The anchor comes from the header, so the menu opens at its
    // button.
    page.addChild(MenuLayer::create(
        {{getLocalString("PUZZLE_LIST_MENU_GOTO_LINE")}, {getLocalString("PUZZLE_LIST_DELETE_IMAGE")}}, nullptr,
        MenuTypeUp2Down, page.header->menuAnchor()));
}

// The two range menus differ in length, ten items for the popup and three for the sheet. The sheet
// is the only menu here on which show is called after it has been added.
const ShotArea kShots(
    "ui",
    {
        onPage("controls", addControls),
        onPage("cells", addCells),
        onPage("status", addStatusPanels),
        onPage("notice", addLongNotice),
        onPage("dialog-confirm", addConfirmDialog),
        onPage("dialog-line-input", addLineInputDialog),
        onPage("dialog-promote", addPromoteDialog),
        onPage("dialog-rate-us", [](Page& page) { page.addChild(ReqCommentLayer::createLayer()); }),
        onPage("menu-drop-down", addDropDownMenu),
        onPage("menu-popup",
               [](Page& page) { page.addChild(MenuLayer::create(rangeItems(10), nullptr, MenuTypePopup)); }),
        onPage("menu-sheet",
               [](Page& page) { page.addChild(MenuLayer::create(rangeItems(3), nullptr, MenuTypeDown2Up))->show(); }),
    });

}  // namespace
}  // namespace pixtarn

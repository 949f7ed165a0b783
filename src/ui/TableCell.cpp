/*
 * Lays out one list row: the constructor picks a layout by type and creates its labels and
 * pictures once, and whoever shows an item fills them in later. The build methods place the outer
 * parts first and give the title the room left between them. Later steps read the bounding boxes
 * of earlier ones, so the order of calls within a build method matters. In the rankings, showName
 * then fits a name to the width and font size that the layout recorded.
 */
#include "ui/TableCell.h"

#include "services/ColorDef.h"
#include "ui/Elements.h"

namespace pixtarn {

namespace {

constexpr float kSideMargin = 94;
constexpr float kSeparatorInset = 80;
constexpr float kColumnSlack = 5;
constexpr float kNameMargin = 20;
constexpr char kEllipsis[] = "\u2026";
constexpr Color kAccentColor{60, 97, 209};

Ref<Label> createText(float fontSize, Size box, TextAlign align = TextAlign::Center) {
    return createBoxedLabel({}, fontSize, ColorDef::getMainPageBtnTextColor(), box, align);
}

}  // namespace

TableCell::TableCell(Size size, TableCellType type, const std::string& text)
    : background_(addChild(ColorLayer::create(ColorDef::getSettingItemForground(), size))) {
    setContentSize(size);
    addSeparator(*this, {kSeparatorInset, 0, size.width - 2 * kSeparatorInset, 4});
    switch (type) {
        case TableCellTypeDailyRanking:
            buildDailyRankingRow();
            break;
        case TableCellTypeMenuList:
            buildMenuRow();
            break;
        case TableCellTypeFolderList:
            buildFolderRow();
            break;
        case TableCellTypePuzzleBlackList:
            buildPuzzleRow("block-icon-1.png", text);
            break;
        case TableCellTypePuzzleColorList:
            buildPuzzleRow("block-icon-2.png", text);
            break;
        case TableCellTypeMorePuzzleList:
            buildPackRow();
            break;
        case TableCellTypeTotalRanking:
            buildTotalRankingRow();
            break;
    }
}

Ref<TableCell> TableCell::createCell(float width, float height, TableCellType type, const std::string& text) {
    return std::make_shared<TableCell>(Size{width, height}, type, text);
}

void TableCell::setHighlight() {
    background_->setColor(ColorDef::getSettingItemBackground());
}

void TableCell::resetHighlight() {
    background_->setColor(ColorDef::getSettingItemForground());
}

// Works only for a row built with addNameColumn, since the other layouts leave nameFontSize_ at 0
// and some have no titleLabel. The search starts from nameFontSize_ and not from the label's
// present size, so a reused row that shrank for a long name returns to full size for a short one.
// From 65 it tries 60, 55 and so on down to 30.
void TableCell::showName(std::string name) {
    constexpr float kSmallestFont = 30;
    constexpr float kFontStep = 5;
    const float room = titleLabel->contentSize().width;
    float fontSize = nameFontSize_;
    while (naturalTextSize(name, fontSize).width > room && fontSize > kSmallestFont) fontSize -= kFontStep;
    // A name stays on one line: what still does not fit at the smallest size is cut short.
    if (naturalTextSize(name, fontSize).width > room) {
        // Removes one whole UTF-8 character. Bytes of the form 10xxxxxx continue a character, so
        // they go first and the lead byte follows: "é" is C3 A9 and loses A9, then C3. Dropping a
        // single byte would leave a broken sequence at the end.
        const auto dropLastCharacter = [](std::string& text) {
            while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
            if (!text.empty()) text.pop_back();
        };
        while (!name.empty() && naturalTextSize(name + kEllipsis, fontSize).width > room) dropLastCharacter(name);
        // The loop measured the name with the ellipsis included. In a very narrow column the name
        // may end up empty, and the ellipsis stands alone.
        name += kEllipsis;
    }
    titleLabel->setText(std::move(name));
    titleLabel->setFontSize(fontSize);
}

// The arrow comes first because its left edge ends the title column.
void TableCell::buildMenuRow() {
    addArrow();
    titleLabel = addColumn(kSideMargin, arrow->boundingBox().x, 60, TextAlign::Left);
}

// The title and the accent share one place above the detail, and the main label covers the entire
// row. They overlap, so the labels that an item does not use must be left empty.
void TableCell::buildFolderRow() {
    constexpr float kLineGap = 12;
    const Size line{width(), 0};
    titleLabel = addChild(createText(72, line));
    accentLabel = addChild(createText(72, line));
    accentLabel->setColor(kAccentColor);
    detailLabel = addChild(createText(45, line));
    detailLabel->setColor(ColorDef::getMainPageStatusTextColor());

    // Centres the two lines and their gap as one block. In a row of 200 with lines of 80 and 50,
    // the margin is 29: the detail spans 29 to 79 and the title 91 to 171.
    const float margin = (height() - titleLabel->height() - detailLabel->height() - kLineGap) / 2;
    titleLabel->place(anchor::kTop, {width() / 2, height() - margin});
    accentLabel->setPosition(titleLabel->position());
    detailLabel->place(anchor::kBottom, {width() / 2, margin});
    // Fixes each box at the size just measured, where the zero height in `line` had left it to the
    // text.
    for (Label* label : {titleLabel, accentLabel, detailLabel}) label->setDimensions(label->contentSize());

    mainLabel = addColumn(0, width(), 72, TextAlign::Center);
}

// The name and the size text share one scale, worked out from the longest name. Rows of equal
// width given the same longestName therefore show their texts at the same size, however short
// their own names are.
void TableCell::buildPuzzleRow(const std::string& iconImage, const std::string& longestName) {
    constexpr float kFontSize = 72;
    constexpr float kMarkWidth = 100;
    constexpr float kLeastGap = 40;
    icon = addPicture(iconImage, anchor::kLeft, 120);
    solvedMark = addPicture("win.png", anchor::kCenter, width() - kMarkWidth);
    // Brings the mark to kMarkWidth whatever the picture's size. The lower bound of 1 avoids a
    // division by zero for a picture without width.
    solvedMark->setScale(kMarkWidth / std::max(1.0f, solvedMark->width()));
    solvedMark->setVisible(false);

    // The icon starts at 120, so this leaves 100 between it and the name.
    const float left = icon->width() + 220;
    // The mark is centred 100 from the row's edge and is 100 wide, so the size text ends 50 before
    // it.
    const float right = width() - 2 * kMarkWidth;
    const float needed = naturalTextSize(longestName, kFontSize).width + naturalTextSize("999 x 999", kFontSize).width;
    // Only ever shrinks. With left at 380 and right at 1240, 820 remain after the gap, so texts
    // that need 1000 get a scale of 0.82.
    const float scale = std::min(1.0f, (right - left - kLeastGap) / needed);

    // Held by one edge and without a box, so that no text can wrap.
    const auto addText = [&](Point edge, float x) {
        Label* label = addChild(createText(kFontSize, {0, height()}), Point{x, height() / 2});
        label->setAnchor(edge);
        label->setScale(scale);
        return label;
    };
    detailLabel = addText(anchor::kRight, right);
    mainLabel = addText(anchor::kLeft, left);
    mainLabel->setText(longestName);
}

// The title goes last, as it is bounded by the icon on one side and the arrow on the other.
void TableCell::buildPackRow() {
    addNumberColumn(20, "9999", 60);
    icon = addPicture("block-icon-1.png", anchor::kLeft, numberLabel->boundingBox().right() + 60);
    addArrow();
    titleLabel = addColumn(icon->boundingBox().right() + 40, arrow->boundingBox().x - 20, 60, TextAlign::Left);
}

void TableCell::buildTotalRankingRow() {
    addNumberColumn(20, "99999", 50);
    icon = addPicture("default-head.png", anchor::kLeft, numberLabel->boundingBox().right() + 80);
    addTrailingColumn(20, "00000000", 50);
    addNameColumn(icon->boundingBox().right(), 65);
    // The name column was laid out from the picture's edge before this, so shrinking the picture
    // does not move or widen it.
    icon->setScale(0.6f);
}

void TableCell::buildDailyRankingRow() {
    addNumberColumn(kSideMargin, "9999", 60);
    addTrailingColumn(kSideMargin, "00:00:00", 60);
    addNameColumn(numberLabel->boundingBox().right(), 60);
}

// Takes both edges instead of a position and a width, so that a column can start or end at a
// neighbour's bounding box. The box is as high as the row.
Label* TableCell::addColumn(float left, float right, float fontSize, TextAlign align) {
    const Rect box{left, 0, right - left, height()};
    return addChild(createText(fontSize, box.size(), align), box.center());
}

// The width comes from a sample of the widest expected text, so the columns after it start at the
// same place in every row of a layout.
void TableCell::addNumberColumn(float left, const char* widest, float fontSize) {
    const float right = left + naturalTextSize(widest, fontSize).width + kColumnSlack;
    numberLabel = addColumn(left, right, fontSize, TextAlign::Right);
}

// Reads trailingLabel, so addTrailingColumn must have run before.
void TableCell::addNameColumn(float left, float fontSize) {
    nameFontSize_ = fontSize;
    titleLabel =
        addColumn(left + kNameMargin, trailingLabel->boundingBox().x - kNameMargin, fontSize, TextAlign::Center);
}

void TableCell::addTrailingColumn(float margin, const char* widest, float fontSize) {
    const float right = visibleSize().width - margin;
    trailingLabel =
        addColumn(right - naturalTextSize(widest, fontSize).width - kColumnSlack, right, fontSize, TextAlign::Left);
}

Sprite* TableCell::addPicture(const std::string& image, Point boxPoint, float x) {
    Sprite* picture = addChild(createSprite(image));
    picture->place(boxPoint, {x, height() / 2});
    return picture;
}

void TableCell::addArrow() {
    arrow = addPicture("cell_arrow.png", anchor::kRight, width() - kSideMargin);
}

}  // namespace pixtarn

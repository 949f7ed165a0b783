#pragma once

#include <string>

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/widgets/TableView.h"

namespace pixtarn {

/// The layout of a row, with the parts that it has. Any other value gives a bare row.
enum TableCellType : int {
    TableCellTypeDailyRanking = 2,     ///< number (rank), title (name), trailing (time)
    TableCellTypeMenuList = 6,         ///< title, arrow
    TableCellTypeFolderList = 7,       ///< title or accent over detail, or main alone
    TableCellTypePuzzleBlackList = 8,  ///< icon, main (name), detail (size), solved mark
    TableCellTypePuzzleColorList = 9,  ///< the same with the colour icon
    TableCellTypeMorePuzzleList = 10,  ///< number, icon, title, arrow
    TableCellTypeTotalRanking = 11,    ///< number (rank), icon (head), title (name), trailing (score)
};

/// A row of the list screens. Rows are reused, so whoever fills one sets every part that it uses.
class TableCell : public TableViewCell {
public:
    /// `text` is the longest name that a puzzle row will show; the other layouts ignore it.
    TableCell(Size size, TableCellType type, const std::string& text);
    [[nodiscard]] static Ref<TableCell> createCell(float width, float height, TableCellType type,
                                                   const std::string& text = {});

    void setHighlight();
    void resetHighlight();
    /// For the rankings: sets the title on one line, in a smaller font where it would not fit the row, and cut short
    /// where even that is too wide.
    void showName(std::string name);

    int itemIndex = 0;  ///< The list item that the row shows at present.

    // Each is null unless the layout has it.
    Label* titleLabel = nullptr;
    Label* accentLabel = nullptr;
    Label* detailLabel = nullptr;
    Label* mainLabel = nullptr;
    Label* numberLabel = nullptr;
    Label* trailingLabel = nullptr;
    Sprite* icon = nullptr;
    Sprite* solvedMark = nullptr;
    Sprite* arrow = nullptr;

private:
    void buildMenuRow();
    void buildFolderRow();
    void buildPuzzleRow(const std::string& iconImage, const std::string& longestName);
    void buildPackRow();
    void buildTotalRankingRow();
    void buildDailyRankingRow();

    Label* addColumn(float left, float right, float fontSize, TextAlign align);
    void addNumberColumn(float left, const char* widest, float fontSize);
    void addNameColumn(float left, float fontSize);
    void addTrailingColumn(float margin, const char* widest, float fontSize);
    Sprite* addPicture(const std::string& image, Point boxPoint, float x);
    void addArrow();

    ColorLayer* background_;
    float nameFontSize_ = 0;
};

}  // namespace pixtarn

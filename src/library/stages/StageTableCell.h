#pragma once

#include <array>

#include "platform/scene/Label.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TableView.h"

namespace pixtarn {

/// What a row of the stage map needs from the map.
class KubrelChallengeItemDelegate {
public:
    virtual void itemClicked(int row, int column) = 0;
    [[nodiscard]] virtual Point getTableViewContentOffset() const = 0;

protected:
    ~KubrelChallengeItemDelegate() = default;
};

/// One screenful of the stage map: fifteen stages that wind upwards between some scenery.
class StageTableCell : public TableViewCell {
public:
    static constexpr int kStagesPerRow = 15;

    StageTableCell(KubrelChallengeItemDelegate& delegate, Size size);
    [[nodiscard]] static Ref<StageTableCell> createCell(KubrelChallengeItemDelegate& delegate, float width,
                                                        float height);

    /// Shows the stages of that row as done, current or locked, with fresh scenery.
    void updateWith(int frontier, int row);

private:
    struct Stage {
        Sprite* done;
        Sprite* lock;
        Label* number;
    };

    void addSides();
    void addContentLayer();
    [[nodiscard]] Stage addStage(int column);
    /// From the design's width and the row's height to the content layer.
    [[nodiscard]] Point toContent(Point design) const;

    void showStage(const Stage& stage, int index, int frontier);
    void shuffleDecorations();
    void buttonClicked1(const Button& sender, TouchEvent event);

    KubrelChallengeItemDelegate& delegate_;
    Layer* content_ = nullptr;
    std::array<Sprite*, 2> decorations_{};
    Sprite* marker_ = nullptr;
    Sprite* current_ = nullptr;
    std::array<Stage, kStagesPerRow> stages_{};
    int row_ = 0;
    Point offsetAtTouch_;
};

}  // namespace pixtarn

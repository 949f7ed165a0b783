/*
 * Draws one row of the stage map and reports taps on its stages. The constructor builds every
 * picture once; updateWith then fits the cell to a row and frontier by showing, hiding and
 * recolouring them. Places are given for a width of 1440 and scaled down on narrower screens. The
 * map's offset at the start and end of a touch tells a tap from a scroll.
 */
#include "library/stages/StageTableCell.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

#include <fmt/core.h>

#include "services/ColorDef.h"
#include "ui/Elements.h"

namespace pixtarn {
namespace {

constexpr float kDesignWidth = 1440;
constexpr float kNumberFontSize = 50;
constexpr float kMarkerGap = 8;
/// A touch during which the map has moved further than this was a scroll.
constexpr float kTapTolerance = 80;

// Indexed by column, and climbing from the bottom of the row in the order of play.
constexpr Point kStagePlaces[StageTableCell::kStagesPerRow] = {
    {1083, 158}, {820, 313},  {545, 418},  {307, 588},  {350, 849},  {610, 954},  {862, 1092},  {1077, 1274},
    {820, 1407}, {532, 1512}, {300, 1682}, {337, 1943}, {597, 2048}, {848, 2186}, {1064, 2378},
};

constexpr int kDecorationPictures = 8;
/// Each decoration stands on one of its two places.
constexpr Point kDecorationPlaces[2][2] = {{{228, 1360}, {228, 2308}}, {{1276, 606}, {1276, 1288}}};

// Gives 0 to count - 1, so count must be at least 1. The generator is seeded once and shared by
// all cells.
int randomBelow(int count) {
    static std::minstd_rand generator(static_cast<unsigned>(std::time(nullptr)));
    return std::uniform_int_distribution(0, count - 1)(generator);
}

std::string randomDecoration() {
    return fmt::format("bj{}.png", randomBelow(kDecorationPictures));
}

}  // namespace

StageTableCell::StageTableCell(KubrelChallengeItemDelegate& delegate, Size size) : delegate_(delegate) {
    setContentSize(size);
    addChild(ColorLayer::create(ColorDef::getKubrelChallengeBackColor(), size));
    addSides();
    addContentLayer();
    for (Sprite*& decoration : decorations_) decoration = content_->addChild(createSprite(randomDecoration()));
    marker_ = content_->addChild(createSprite("guanka-list-iterator.png"));
    current_ = content_->addChild(createSprite("guanka-list-cur-back.png"));
    // Added last, so that the numbers lie over the current stage's backing. The content layer must
    // exist before any of these.
    for (int column = 0; column < kStagesPerRow; ++column) stages_[column] = addStage(column);
}

Ref<StageTableCell> StageTableCell::createCell(KubrelChallengeItemDelegate& delegate, float width, float height) {
    return std::make_shared<StageTableCell>(delegate, Size{width, height});
}

void StageTableCell::addSides() {
    Sprite* left = addChild(createSprite("guanka-list-left.png"));
    left->place(anchor::kLeft, {0, height() / 2});
    addChild(createSprite("guanka-list-right.png"), Point{width() - left->width() / 2, height() / 2});
}

void StageTableCell::addContentLayer() {
    // A width of 1080 gives scale 0.75. The layer is then made 2560 / 0.75, about 3413, high, so
    // that once scaled it fills a row of 2560 again. Wider cells keep scale 1 and centre the
    // layer.
    const float scale = std::min(1.0f, width() / kDesignWidth);
    content_ = addChild(Layer::createCentered({kDesignWidth, height() / scale}), contentSize().center());
    content_->setScale(scale);
}

StageTableCell::Stage StageTableCell::addStage(int column) {
    const Point place = toContent(kStagePlaces[column]);
    const Size numberBox = naturalTextSize("99999", kNumberFontSize);
    const Stage stage{
        .done = content_->addChild(createSprite("guanka-list-done-back.png"), place),
        .lock = content_->addChild(createSprite("guanka-list-lock-back.png"), place),
        .number = content_->addChild(createBoxedLabel({}, kNumberFontSize, kWhite, numberBox), place),
    };

    Button* hitArea = addTapArea(*content_, stage.done->boundingBox());
    // Lets the map below receive the touch as well, so that it can be scrolled from a stage.
    hitArea->setSwallowTouches(false);
    // Carries the column to buttonClicked1.
    hitArea->setTag(column);
    hitArea->onTouch([this](const Button& sender, TouchEvent event) { buttonClicked1(sender, event); });
    return stage;
}

Point StageTableCell::toContent(Point design) const {
    // Only the height is divided, so it comes out unscaled: at scale 0.75, 158 becomes about 210.7
    // and appears at 158 again, while x shrinks with the layer.
    return {design.x, design.y / content_->scaleY()};
}

void StageTableCell::updateWith(int frontier, int row) {
    row_ = row;
    // showStage shows these two only for the frontier, so a reused cell would otherwise keep them
    // in a row without it.
    current_->setVisible(false);
    marker_->setVisible(false);
    for (int column = 0; column < kStagesPerRow; ++column) {
        showStage(stages_[column], row * kStagesPerRow + column, frontier);
    }
    shuffleDecorations();
}

// With frontier 41, index 40 reads "41" and is done, index 41 reads "42" and gets the marker, and
// index 42 reads "43" and is locked.
void StageTableCell::showStage(const Stage& stage, int index, int frontier) {
    stage.number->setText(std::to_string(index + 1));
    stage.done->setVisible(index < frontier);
    stage.lock->setVisible(index > frontier);
    if (index != frontier) {
        stage.number->setColor(index < frontier ? ColorDef::getKubrelChallengeTextColor()
                                                : ColorDef::getKubrelChallengeLockextColor());
        return;
    }
    // The done picture is hidden here, but its box still gives the stage's place.
    const Rect box = stage.done->boundingBox();
    stage.number->setColor(ColorDef::getKubrelChallengeCurTextColor());
    current_->setVisible(true);
    current_->setPosition(box.center());
    marker_->setVisible(true);
    marker_->place(anchor::kBottom, {box.center().x, box.top() + kMarkerGap});
}

void StageTableCell::shuffleDecorations() {
    for (size_t i = 0; i < decorations_.size(); ++i) {
        showImage(*decorations_[i], randomDecoration());
        // Each decoration has its own pair of places, so two of them never land on the same one.
        decorations_[i]->place(anchor::kBottom, toContent(kDecorationPlaces[i][randomBelow(2)]));
    }
}

void StageTableCell::buttonClicked1(const Button& sender, TouchEvent event) {
    const Point offset = delegate_.getTableViewContentOffset();
    if (event == TouchEvent::Began) {
        // Kept until the touch ends. A map that has moved by 80 by then still counts as tapped, by
        // 81 as scrolled. Other touch events do nothing.
        offsetAtTouch_ = offset;
    } else if (event == TouchEvent::Ended && std::abs(offset.y - offsetAtTouch_.y) <= kTapTolerance) {
        delegate_.itemClicked(row_, sender.tag());
    }
}

}  // namespace pixtarn

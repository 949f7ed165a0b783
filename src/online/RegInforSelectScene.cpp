/*
 * Builds a grid of tappable heads below the header and hands the chosen index back through the
 * opener's pointer. The whole grid is made in the constructor; after that the page only waits for
 * the one tap that ends it.
 */
#include "online/RegInforSelectScene.h"

#include "online/Account.h"
#include "services/LocalizableUtil.h"
#include "ui/HeaderLayer.h"

namespace pixtarn {

namespace {

constexpr int kColumns = 3;
constexpr float kRowGap = 100;

}  // namespace

RegInforSelectScene::RegInforSelectScene(int* headIndex, std::string notificationName)
    : SceneBase2(SceneSwitchTypeSlide), notificationName_(std::move(notificationName)), headIndex_(headIndex) {
    const HeaderLayer* header = addHeader(getLocalString("REGISTER_SCENE_HEAD"));
    for (int index = 0; index < kHeadCount; ++index) addHead(index, header->position().y - kRowGap);
}

Ref<Scene> RegInforSelectScene::createScene(int& headIndex, std::string notificationName) {
    return Scene::create(std::make_shared<RegInforSelectScene>(&headIndex, std::move(notificationName)));
}

// Cells are filled row by row and each head is centred in its column: with a width of 720, index 4
// falls in row 1, column 1, at x = 1.5 * 720 / 3 = 360.
void RegInforSelectScene::addHead(int index, float top) {
    const int row = index / kColumns;
    const int column = index % kColumns;
    Sprite* head = addChild(createSprite(headImage(index)));
    head->place(anchor::kTop, {(static_cast<float>(column) + 0.5f) * width() / kColumns,
                               top - static_cast<float>(row) * (head->height() + kRowGap)});
    addTapArea(*this, head->boundingBox(), [this, index] { iconBtnClicked(index); })->setTag(index);
}

void RegInforSelectScene::iconBtnClicked(int index) {
    // Stored before the notification goes out, so that an observer that reads the index finds the
    // new choice.
    if (headIndex_) *headIndex_ = index;
    if (!notificationName_.empty()) NotificationCenter::postNotification(notificationName_);
    goback();
}

}  // namespace pixtarn

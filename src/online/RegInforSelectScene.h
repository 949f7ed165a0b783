#pragma once

#include <string>

#include "ui/SceneBase2.h"

namespace pixtarn {

/// The head chooser. A tap on a head writes its index into the opener, which stays under it on the scene stack, posts
/// the notification if it has a name, and goes back.
class RegInforSelectScene : public SceneBase2 {
public:
    /// `headIndex` may be null.
    RegInforSelectScene(int* headIndex, std::string notificationName);
    [[nodiscard]] static Ref<Scene> createScene(int& headIndex, std::string notificationName);

    /// Does nothing: the heads are laid out once, when the page is made.
    void layoutHeadIcon() {}

private:
    void addHead(int index, float top);
    void iconBtnClicked(int index);

    std::string notificationName_;
    int* headIndex_;
};

}  // namespace pixtarn

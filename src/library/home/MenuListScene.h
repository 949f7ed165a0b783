#pragma once

#include "ui/SceneBase2.h"

namespace pixtarn {

/// The menu page: a list that leads to the account, the settings, the ranking, the help and the about page.
class MenuListScene final : public GuardedScene {
public:
    MenuListScene() { viewDidLoad(); }
    [[nodiscard]] static Ref<Scene> createScene();

private:
    void viewDidLoad();
    void openRow(int index);
};

}  // namespace pixtarn

#pragma once

#include <functional>

#include "platform/scene/Layer.h"

namespace pixtarn {

/// The pages that the play screen's menu opens. They are built on top of the play screen's library, so the application
/// object fills them in. An empty route leads nowhere.
struct PlayRoutes {
    using SceneFactory = std::function<Ref<Scene>()>;

    /// The routes in use; assign to set them.
    [[nodiscard]] static PlayRoutes& current();

    SceneFactory account{};
    SceneFactory settings{};
    SceneFactory scoreRanking{};
    SceneFactory help{};
};

}  // namespace pixtarn

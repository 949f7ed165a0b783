#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/HttpTasks.h"
#include "ui/SceneBase2.h"

namespace pixtarn {

/// The key of the text for any request that failed.
inline constexpr std::string_view kFailureText = "REGISTER_SCENE_FAILURE";

/// A screen that talks to the web service. Its requests end when the player goes back.
class OnlinePage : public GuardedScene, public ExtendHttpProtocolDelegate {
protected:
    [[nodiscard]] HttpTasks& tasks() { return tasks_; }
    /// Starts a request after a delay, unless the player has gone back by then. It replaces one that still waits.
    void requestAfter(float seconds, std::function<void()> start);
    /// Drops the running requests and the one that waits.
    void cancelRequests();

    /// The blue button across the page, centred and with its top edge at `top`.
    static Node* addWideButton(Node& parent, float top, std::string_view textKey, std::function<void()> clicked);
    static void toastFailure();

    void willGoBack() override { cancelRequests(); }

private:
    HttpTasks tasks_{*this};
};

}  // namespace pixtarn

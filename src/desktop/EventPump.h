#pragma once

#include <chrono>

#include "desktop/GameWindow.h"
#include "platform/scene/Application.h"
#include "platform/scene/Runtime.h"

union SDL_Event;

namespace pixtarn {

/// Hands a key press, typed text or an input method's composition to the text field that holds the keyboard, if one
/// does. Tab and Shift+Tab move on to the next and the previous field.
void deliverTyping(const SDL_Event& event, InputRouter& input);

/// The frame loop on a desktop. It sleeps until there is input or a timer is due, and draws only frames that differ.
class EventPump {
public:
    EventPump(GameWindow& window, Runtime& runtime, Application& application);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Returns, with the application in the background, when the window is closed or the last scene has gone.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void sleepUntilNeeded() const;
    void passTime();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleMouseButton(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void drawIfDue();

    GameWindow& window_;
    Runtime& runtime_;
    Application& application_;
    DrawList shown_;
    DrawList next_;
    Clock::time_point lastUpdate_ = Clock::now();
    Clock::time_point nextFrame_ = Clock::now();
    bool frameWanted_ = true;
    bool inBackground_ = false;
    bool closed_ = false;
};

}  // namespace pixtarn

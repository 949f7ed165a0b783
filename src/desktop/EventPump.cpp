/*
 * Drives the game from SDL's event queue. Each pass of `run` credits the elapsed time to the
 * runtime, handles the queued events, draws if a frame is due, and then sleeps until the next
 * event, timer or frame. `shown_` is the frame on the window and `next_` the one being built, and
 * only a difference between them leads to a present. `lastUpdate_` and `nextFrame_` tie the passes
 * together: one says up to when time has been credited, the other when drawing is allowed again.
 */
#include "desktop/EventPump.h"

#include <cmath>

#include <SDL.h>

#include "platform/io/MainThread.h"

namespace pixtarn {
namespace {

using Seconds = std::chrono::duration<float>;

// Keeps the sleep within an int of milliseconds, however long the runtime is idle: 3600 s are
// 3'600'000 ms.
constexpr float kLongestSleep = 3600;

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},   {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},       {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Return},       {SDLK_KP_ENTER, EditKey::Return},
};

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

bool isBack(const SDL_Keysym& key) {
    return key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK;
}

}  // namespace

void deliverTyping(const SDL_Event& event, InputRouter& input) {
    TextFocus* focus = input.textFocus();
    if (!focus) return;
    if (event.type == SDL_TEXTINPUT) return focus->insertText(event.text.text);
    if (event.type == SDL_TEXTEDITING) return focus->setComposition(event.edit.text);
    if (event.type != SDL_KEYDOWN) return;

    const SDL_Keysym& key = event.key.keysym;
    if (isPaste(key)) {
        // SDL hands over ownership of the clipboard text, which must go back through `SDL_free`.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) focus->insertText(clipboard.get());
    }
    if (key.sym == SDLK_TAB)
        return focus->pressEditKey(key.mod & KMOD_SHIFT ? EditKey::PreviousField : EditKey::NextField);
    for (const auto& [code, editKey] : kEditKeys) {
        if (key.sym == code) focus->pressEditKey(editKey);
    }
}

EventPump::EventPump(GameWindow& window, Runtime& runtime, Application& application)
    : window_(window), runtime_(runtime), application_(application) {
    // Work queued for the main thread must end the sleep in `sleepUntilNeeded`. The pushed event
    // does that, and `handle` otherwise ignores it.
    MainThread::setWaker([] {
        SDL_Event wake{.type = SDL_USEREVENT};
        SDL_PushEvent(&wake);
    });
}

EventPump::~EventPump() {
    MainThread::setWaker({});
}

void EventPump::run() {
    while (!closed_ && !runtime_.scenes().hasEnded()) {
        // The sleep passes first, so that what an event starts is not credited with it.
        passTime();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        // No time is passed here, because `passTime` has already credited it.
        runtime_.update(0);

        const TextFocus* focus = runtime_.input().textFocus();
        window_.setTextInput(focus ? std::optional(focus->textArea()) : std::nullopt);
        drawIfDue();
        // Checked again because an event in this pass may have ended the loop, which would
        // otherwise sleep before noticing.
        if (!closed_ && !runtime_.scenes().hasEnded()) sleepUntilNeeded();
    }
    setInBackground(true);
}

void EventPump::passTime() {
    const Clock::time_point now = Clock::now();
    // The exchange moves `lastUpdate_` on and yields its old value, so that successive passes
    // neither lose time nor count it twice.
    runtime_.update(Seconds(now - std::exchange(lastUpdate_, now)).count());
}

void EventPump::sleepUntilNeeded() const {
    const Clock::time_point now = Clock::now();
    const float untilFrame = std::max(0.0f, Seconds(nextFrame_ - now).count());
    // A frame held back by `drawIfDue` makes work due at once, and the clamp then stretches the
    // sleep to the frame's time. With no such frame, an idle time of 0.5 s of which 0.1 s has
    // passed leaves 0.4 s.
    const float untilWork = frameWanted_ ? 0 : runtime_.idleTime() - Seconds(now - lastUpdate_).count();
    const float seconds = std::clamp(untilWork, untilFrame, kLongestSleep);
    // Rounded up, so that the loop doesn't wake just before the due time and spin. The null
    // pointer leaves the event in the queue for `SDL_PollEvent`.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

void EventPump::drawIfDue() {
    const Clock::time_point now = Clock::now();
    // Remembers that a frame was refused for coming too early, so that the sleep ends when it is
    // due.
    frameWanted_ = !inBackground_ && now < nextFrame_;
    if (inBackground_ || frameWanted_) return;

    // Counted from the last frame's due time where that is near, so that rounded sleeps don't lower the rate.
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(runtime_.frameInterval()));
    // With an interval of 16 ms and a frame due at 100 ms, drawing at 102 sets the next to 116.
    // Drawing at 130 is too late to catch up, and sets it to 146.
    nextFrame_ = (now - nextFrame_ < interval ? nextFrame_ : now) + interval;

    setFrameSize(window_.viewport().size());
    runtime_.draw(next_);
    if (next_ == shown_) return;
    window_.present(next_);
    std::swap(next_, shown_);
}

void EventPump::handle(const SDL_Event& event) {
    InputRouter& input = runtime_.input();
    // Quit and window events come before the background check, since a minimized window must still
    // be able to close or be restored.
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window.event);
    if (inBackground_) return;

    // SDL reports the first finger on a touch screen as the left mouse button.
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handleMouseButton(event);
        case SDL_MOUSEMOTION:
            return input.touchMoved(window_.toDesign(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            if (event.wheel.preciseY == 0) return;
            return input.wheelTurned(window_.toDesign(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_KEYUP:
            return input.keyReleased(isBack(event.key.keysym) ? KeyCode::Back : KeyCode::Other);
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
            return deliverTyping(event, input);
        default:
            return;
    }
}

void EventPump::handleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) setInBackground(false);
    // Forgets the shown frame, so that the next one is presented even if the game's picture hasn't
    // changed.
    if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED) shown_.reset({});
}

void EventPump::handleMouseButton(const SDL_Event& event) {
    InputRouter& input = runtime_.input();
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The side button acts on release, as the Back key does.
    if (event.button.button == SDL_BUTTON_X1 && !down) input.keyReleased(KeyCode::Back);
    if (event.button.button != SDL_BUTTON_LEFT) return;

    const Point location = window_.toDesign(event.button.x, event.button.y);
    down ? input.touchBegan(location) : input.touchEnded(location);
}

void EventPump::setInBackground(bool inBackground) {
    // Repeated reports of the same state stop here, so the application gets its background and
    // foreground calls in turn.
    if (inBackground == std::exchange(inBackground_, inBackground)) return;
    inBackground ? application_.enterBackground() : application_.enterForeground();
    // Time spent in the application's handler isn't credited to the game.
    lastUpdate_ = Clock::now();
    shown_.reset({});
}

}  // namespace pixtarn

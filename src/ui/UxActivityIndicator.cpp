/*
 * Runs a spinner as an endless frame animation on a child sprite. Starting, stopping and changing
 * the hide option each end in updateVisibility, which derives the sprite's visibility from the two
 * flags.
 */
#include "ui/UxActivityIndicator.h"

#include <fmt/core.h>

#include "platform/scene/Screen.h"
#include "services/Utility.h"

namespace pixtarn {

namespace {

constexpr int kFrameCount = 12;
constexpr float kSecondsPerFrame = 0.1f;

std::vector<Picture> loadFrames() {
    // The sheet has to be in the cache before its frames are looked up by name below.
    pictureCache().loadSheet(getImagePathWidthName("uxactivityindicator.plist"));
    std::vector<Picture> frames;
    for (int number = 1; number <= kFrameCount; ++number) {
        frames.push_back(pictureCache().frame(fmt::format("uxactivityindicator_{}.gif", number)));
    }
    return frames;
}

}  // namespace

// The sprite needs the first frame, so frames_ must stay declared before spinner_.
UxActivityIndicator::UxActivityIndicator()
    : frames_(loadFrames()), spinner_(addChild(Sprite::create(frames_.front()))) {
    setPosition(visibleSize().center());
    updateVisibility();
}

Ref<UxActivityIndicator> UxActivityIndicator::create() {
    return std::make_shared<UxActivityIndicator>();
}

void UxActivityIndicator::startAnimating() {
    // A second start would otherwise put another endless action on the same sprite.
    if (animating_) return;
    animating_ = true;
    // Twelve frames of 0.1 seconds make a turn of 1.2 seconds.
    spinner_->runAction(action::repeatForever(spinner_->frameAnimation(frames_, kSecondsPerFrame)));
    updateVisibility();
}

void UxActivityIndicator::stopAnimating() {
    animating_ = false;
    spinner_->stopAllActions();
    updateVisibility();
}

void UxActivityIndicator::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    updateVisibility();
}

void UxActivityIndicator::updateVisibility() {
    spinner_->setVisible(animating_ || !hidesWhenStopped_);
}

}  // namespace pixtarn

#pragma once

#include <vector>

#include "platform/scene/Sprite.h"

namespace pixtarn {

/// The spinner. It starts stopped, in the middle of the screen, and is positioned by the spinner's centre.
class UxActivityIndicator : public Node {
public:
    UxActivityIndicator();
    [[nodiscard]] static Ref<UxActivityIndicator> create();

    void startAnimating();
    void stopAnimating();
    [[nodiscard]] bool isAnimating() const { return animating_; }

    [[nodiscard]] Size getActivitySize() const { return spinner_->contentSize(); }
    [[nodiscard]] bool getHidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);
    void updateVisibility();

private:
    std::vector<Picture> frames_;
    Sprite* spinner_;
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
};

}  // namespace pixtarn

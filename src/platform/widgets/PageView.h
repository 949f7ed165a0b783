#pragma once

#include "platform/widgets/ScrollView.h"

namespace pixtarn {

/// Pages side by side, each the size of the view. A swipe or the wheel turns them, and they snap into place.
class PageView : public Layer {
public:
    explicit PageView(Size size);
    [[nodiscard]] static Ref<PageView> create(Size size);

    /// Takes a layer, or another node that is positioned by its lower-left corner.
    void addPage(Ref<Node> page);
    [[nodiscard]] int currentPage() const { return currentPage_; }
    /// Called when another page has become the current one.
    void onPageTurned(std::function<void()> callback) { pageTurned_ = std::move(callback); }

protected:
    [[nodiscard]] std::optional<Rect> clipRect() const override { return Rect::of({}, contentSize()); }
    [[nodiscard]] bool scrolls() const override { return true; }
    void wheelTurned(float notchesUp) override;

private:
    [[nodiscard]] int lastPage() const { return std::max(0, static_cast<int>(strip_->children().size()) - 1); }
    void dragTo(const Touch& touch);
    void release();
    void turnTo(int page);

    Node* strip_;
    DragTracker drag_;
    int currentPage_ = 0;
    std::function<void()> pageTurned_;
};

}  // namespace pixtarn

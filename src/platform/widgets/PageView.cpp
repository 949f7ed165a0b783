/*
 * Slides a single strip node that holds every page side by side, so page n is in view when the
 * strip's x is -n times the width. A drag moves the strip directly; lifting the finger, a
 * cancelled touch and the wheel end in turnTo, which clamps the page, animates the strip and
 * reports a change. currentPage_ is set only there, so during a drag it still names the page that
 * the drag started from.
 */
#include "platform/widgets/PageView.h"

#include <cmath>

#include "platform/scene/Runtime.h"

namespace pixtarn {
namespace {

constexpr float kTurningShare = 0.15f;  // Of the width.
constexpr float kTurningSpeed = 800;
constexpr float kSnapSeconds = 0.3f;

}  // namespace

PageView::PageView(Size size) : Layer(size), strip_(addChild(std::make_shared<Node>())) {
    setTouchListener({
        .began =
            [this](const Touch& touch) {
                drag_.begin(fromScreen(touch.location).x);
                return true;
            },
        .moved = [this](const Touch& touch) { dragTo(touch); },
        .ended = [this](const Touch&) { release(); },
        .cancelled = [this](const Touch&) { turnTo(currentPage_); },
    });
}

Ref<PageView> PageView::create(Size size) {
    return std::make_shared<PageView>(size);
}

void PageView::addPage(Ref<Node> page) {
    const float left = width() * static_cast<float>(strip_->children().size());
    strip_->addChild(std::move(page), Point{left, 0});
}

void PageView::dragTo(const Touch& touch) {
    const float way = drag_.move(fromScreen(touch.location).x);
    if (!drag_.isDragging()) return;
    Runtime::current().input().takeOverTouch(*this);
    // A snap that is still running would otherwise go on moving the strip against the finger.
    strip_->stopAllActions();
    strip_->setPosition({std::clamp(strip_->position().x + way, -width() * static_cast<float>(lastPage()), 0.0f), 0});
}

void PageView::release() {
    if (!drag_.isDragging()) return;
    // How far the strip is from the current page's resting place, negative when pulled left. With
    // a width of 400 on page 1, a strip at -480 gives -80, which is beyond the 60 needed, so page
    // 2 follows.
    const float pulled = strip_->position().x + width() * static_cast<float>(currentPage_);
    const bool flung = std::abs(drag_.velocity()) > kTurningSpeed;
    const bool turns = flung || std::abs(pulled) > kTurningShare * width();
    // A fling goes by its own direction, even if the strip is still pulled the other way.
    const int direction = (flung ? drag_.velocity() : pulled) < 0 ? 1 : -1;
    turnTo(currentPage_ + (turns ? direction : 0));
}

void PageView::wheelTurned(float notchesUp) {
    // Notches that arrive while the strip is still snapping are dropped, so a quick spin does not
    // run through several pages.
    if (!strip_->hasActions()) turnTo(currentPage_ + (notchesUp < 0 ? 1 : -1));
}

void PageView::turnTo(int page) {
    page = std::clamp(page, 0, lastPage());
    strip_->stopAllActions();
    strip_->runAction(action::moveTo(kSnapSeconds, {-width() * static_cast<float>(page), 0}, action::easeOut(3)));
    // The new page is stored before the callback runs, so the callback can read it from
    // currentPage(). Snapping back to the same page reports nothing.
    if (page != std::exchange(currentPage_, page) && pageTurned_) pageTurned_();
}

}  // namespace pixtarn

#include "play/board/UndoHistory.h"

namespace pixtarn {

void UndoHistory::add(UndoStep step) {
    if (!step.empty()) steps_.push_back(std::move(step));
}

UndoStep UndoHistory::takeNewest() {
    UndoStep step = std::move(steps_.back());
    steps_.pop_back();
    return step;
}

void UndoHistory::clear() {
    steps_.clear();
    forgetStroke();
}

void UndoHistory::combineStroke() {
    if (!strokeStart_) return;
    // Newest first, so undoing a stroke ends in the state before it.
    UndoStep combined;
    while (steps_.size() > *strokeStart_) {
        const UndoStep step = takeNewest();
        combined.insert(combined.end(), step.begin(), step.end());
    }
    add(std::move(combined));
    forgetStroke();
}

}  // namespace pixtarn

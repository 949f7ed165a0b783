#pragma once

#include <optional>

#include "platform/render/Geometry.h"

namespace pixtarn {

struct GameResult {
    bool won = false;
};

/// What a board tells and asks the screen that it is played on.
class PlayPageEventDelegate {
public:
    /// Once for each wrong mark under the mistake limit, after the cell has been put right.
    virtual void notifyInputErrorEvent() = 0;
    /// Asked just before a cell is revealed. True allows it, and should cost the hint.
    virtual bool notifyHintClickedEvent() = 0;
    /// Once for each puzzle, when it is solved.
    virtual void notifyGameResultToMainPage(const GameResult& result, bool solved) = 0;

    // The controls, in screen coordinates, on which a touch must not pan a zoomed board.
    [[nodiscard]] virtual Rect getHeadGobackBtnRect() const = 0;
    [[nodiscard]] virtual Rect getHeadMenuBtnRect() const = 0;
    [[nodiscard]] virtual std::optional<Rect> getTimerBtnRect() const = 0;

protected:
    ~PlayPageEventDelegate() = default;
};

}  // namespace pixtarn

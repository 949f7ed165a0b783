#pragma once

#include "platform/scene/Layer.h"
#include "play/board/Mark.h"

namespace pixtarn {

/// A hollow box, as wide in its edges as a thick grid line.
class FrameLayer : public Layer {
public:
    FrameLayer(Size size, Color color);
};

/// The frame around the selected cell, positioned by its centre.
class SelectLayer : public FrameLayer {
public:
    explicit SelectLayer(float cellSide);

    [[nodiscard]] Cell cell() const { return cell_; }
    void setCell(Cell cell) { cell_ = cell; }

private:
    Cell cell_;
};

}  // namespace pixtarn

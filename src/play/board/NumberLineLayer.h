#pragma once

#include "platform/scene/Layer.h"

namespace pixtarn {

enum NumLineType { NumLineTypeLeft, NumLineTypeTop };

/// The ruler of a zoomed grid: a numbered marker on every thick line inside it.
class NumberLineLayer : public Layer {
public:
    NumberLineLayer(int count, float cell, NumLineType side);
    /// `count` is the number of rows or columns and `cell` their size.
    [[nodiscard]] static Ref<NumberLineLayer> create(int count, float cell, NumLineType side);

    void layoutLayer(float cell);

private:
    int count_;
    NumLineType side_;
};

}  // namespace pixtarn

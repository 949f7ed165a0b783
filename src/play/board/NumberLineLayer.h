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
    /// Where this ruler meets the other one in the grid's corner, hides its markers that would cover one of the
    /// other's, and shows them again elsewhere.
    void giveWayTo(const NumberLineLayer& other);

private:
    int count_;
    NumLineType side_;
};

}  // namespace pixtarn

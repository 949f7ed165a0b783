#pragma once

#include "platform/scene/Layer.h"

namespace pixtarn {

/// The toolbar's row of swatches, one for each colour of the puzzle, with a frame on the chosen one.
class ColorBar : public Layer {
public:
    static constexpr float kHeight = 140;

    /// `onPick` hears the palette index of a tapped swatch. The palette must not be empty.
    ColorBar(float width, const std::vector<Color>& palette, const std::function<void(int)>& onPick);

    /// False, with nothing changed, when there is no such swatch.
    bool moveFrameTo(int index);
    /// The frame is grey while the chosen colour is not what a touch would paint.
    void setFrameGrey(bool grey);

private:
    std::vector<Node*> swatches_;
    Node* colorFrame_ = nullptr;
    Node* greyFrame_ = nullptr;
};

}  // namespace pixtarn

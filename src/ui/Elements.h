#pragma once

#include <functional>
#include <string>

#include "platform/scene/Label.h"
#include "platform/widgets/Button.h"

namespace pixtarn {

// The pieces that every screen is made of. An image is given by its file name, such as "win.png".

using Callback = std::function<void()>;

[[nodiscard]] Ref<Sprite> createSprite(const std::string& image);
[[nodiscard]] Ref<NineSliceSprite> createNineSlice(const std::string& image, Size size = {});
void showImage(Sprite& sprite, const std::string& image);

/// A label that is aligned in a box and vertically centred there. A width or height of 0 is left to the text.
[[nodiscard]] Ref<Label> createBoxedLabel(std::string text, float fontSize, Color color, Size box,
                                          TextAlign align = TextAlign::Center);
/// What a text needs without wrapping.
[[nodiscard]] Size naturalTextSize(std::string_view text, float fontSize);

/// Adds a grey dividing line.
Node* addSeparator(Node& parent, const Rect& frame);

/// Adds an invisible button that covers `frame` and calls back when a finger is lifted over it.
Button* addTapArea(Node& parent, const Rect& frame, Callback clicked = {});
/// The same over the whole of `parent`.
Button* addTapArea(Node& parent, Callback clicked = {});

}  // namespace pixtarn

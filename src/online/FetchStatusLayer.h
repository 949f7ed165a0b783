#pragma once

#include <string_view>

#include "ui/StatusPanels.h"

namespace pixtarn {

/// What a page shows in place of content that it has not got: a spinner, as at first, or a message. It takes no
/// touches.
class FetchStatusLayer : public Layer {
public:
    FetchStatusLayer();
    [[nodiscard]] static Ref<FetchStatusLayer> create();

    void showWaiting(Point center = visibleSize().center());
    void showMessage(std::string_view textKey);
    void hide();

private:
    ErrorLayer* errorPanel_;
    WaitLayer* waitPanel_;
};

}  // namespace pixtarn

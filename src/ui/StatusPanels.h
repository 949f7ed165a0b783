#pragma once

#include <string>

#include "platform/scene/Label.h"
#include "ui/LayerBase.h"

namespace pixtarn {

/// The message that stands in place of what could not be loaded.
class ErrorLayer : public LayerBaseAnchor {
public:
    explicit ErrorLayer(const std::string& text);
    [[nodiscard]] static Ref<ErrorLayer> createLayer(const std::string& text);

    void setText(std::string text) { label_->setText(std::move(text)); }

private:
    Label* label_;
};

/// A spinner with a message under it.
class WaitLayer : public LayerBaseAnchor {
public:
    explicit WaitLayer(const std::string& text);
    [[nodiscard]] static Ref<WaitLayer> createLayer(const std::string& text);

    void setLabelColor(Color color) { label_->setColor(color); }

private:
    Label* label_;
};

/// The strip with a spinner that a list shows while its next page loads.
class LoadingLayer : public ColorLayer {
public:
    LoadingLayer();
    [[nodiscard]] static Ref<LoadingLayer> create();
};

}  // namespace pixtarn

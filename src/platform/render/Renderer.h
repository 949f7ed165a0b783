#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"

namespace pixtarn {

/// Draws a `DrawList` with OpenGL ES 3, one call per batch. Its context must be current, and takes all that the
/// renderer has made with it when it goes.
class Renderer {
public:
    Renderer();

    /// False when the driver refused the shaders.
    [[nodiscard]] bool isUsable() const { return solidProgram_ != 0 && texturedProgram_ != 0; }
    void draw(const DrawList& list, const Rect& viewport);

private:
    struct Vertex {
        float x, y, u, v;
        Color color;
    };

    void uploadQuads(const DrawList& list, Size frame);
    void addVertices(const DrawList::Quad& quad, Size frame);
    void bind(const Ref<Texture>& texture);
    void keepFrame(const Rect& viewport);
    void deleteUnusedTextures();

    unsigned solidProgram_;
    unsigned texturedProgram_;
    unsigned keptFrame_ = 0;
    std::size_t indexedQuads_ = 0;
    std::vector<Vertex> vertices_;
    std::map<std::weak_ptr<Texture>, unsigned, std::owner_less<>> textures_;
};

}  // namespace pixtarn

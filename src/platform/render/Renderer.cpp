/*
 * Draws a `DrawList` with OpenGL ES, one call for each batch. A frame first drops textures whose
 * owners are gone, then uploads all quads as one vertex buffer and walks the batches in order,
 * binding or creating textures on the way. The constructor sets up buffers, vertex layout and
 * blending once, and `draw` relies on that state staying bound, so a GL context must be current
 * from construction on. Colours are premultiplied throughout: in quads, in textures and in the
 * blend function.
 */
#include "platform/render/Renderer.h"

#include <bit>
#include <cstddef>

#include <GLES3/gl3.h>

namespace pixtarn {
namespace {

// The locations must match the attribute numbers in the constructor. `#version` has to open the
// literal because GLSL ES 3.00 accepts it on the first line only.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
out vec2 uv;
flat out vec4 color;
void main() {
    uv = texel;
    color = tint;
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr const char* kSolidShader = R"(#version 300 es
precision highp float;
flat in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

// Nearly everything is drawn smaller than it was painted; the bias leans towards the sharper mipmap.
constexpr const char* kTexturedShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv, -0.6) * color; })";

GLuint linkProgram(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here and lives on until its program is deleted.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that fails to compile also fails the link, so this one check covers both.
    return linked ? program : 0;
}

/// OpenGL takes a place in the bound buffer in the guise of a pointer.
const void* bufferOffset(std::size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

// Leaves the new texture bound; `bind` and `keepFrame` go on to fill it without binding it again.
GLuint createTexture(GLint minFilter, GLint magFilter) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void premultiply(Image& image) {
    std::transform(image.row(0), image.row(image.height()), image.row(0), [](Color c) { return c.premultiplied(); });
}

Image halved(const Image& image) {
    Image half(image.width() / 2, image.height() / 2);
    for (int y = 0; y < half.height(); ++y) {
        const Color* upper = image.row(2 * y);
        const Color* lower = image.row(2 * y + 1);
        for (int x = 0; x < half.width(); ++x, upper += 2, lower += 2) {
            const auto mean = [&](std::uint8_t Color::*c) {
                // Adding 2 rounds to nearest: two channels of 255 and two of 0 give 512 / 4 = 128.
                // An odd last row or column has no part in the result.
                return static_cast<std::uint8_t>((upper[0].*c + upper[1].*c + lower[0].*c + lower[1].*c + 2) / 4);
            };
            half.row(y)[x] = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

// The mipmaps are made here because the driver could only remake those of the whole atlas.
void upload(Texture::Patch patch, int levels) {
    // Must precede the halving, or the hidden colours of transparent pixels would tint the mipmaps
    // along a picture's edges.
    premultiply(patch.pixels);
    for (int level = 0; level < levels; ++level) {
        if (level > 0) patch.pixels = halved(patch.pixels);
        // Position and size shrink together, so a patch has to start on a whole texel of the
        // smallest level. A 32-pixel patch at x = 40 lands at 5 on level 3, 4 texels wide.
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.x >> level, patch.y >> level, patch.pixels.width(),
                        patch.pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.row(0));
    }
}

void drawQuads(std::size_t first, std::size_t count) {
    // Each quad is two triangles, six indices. Starting at quad 3 means a byte offset of 3 * 6 * 4
    // = 72.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                   bufferOffset(first * 6 * sizeof(GLuint)));
}

/// Calls a GL function that takes a rectangle as its four last arguments.
template <typename Function>
void withPixels(const Rect& r, Function function) {
    function(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height));
}

}  // namespace

Renderer::Renderer() : solidProgram_(linkProgram(kSolidShader)), texturedProgram_(linkProgram(kTexturedShader)) {
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // Each pointer call records the array buffer bound at that moment, so the binding above must
    // come first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, u)));
    // Normalised, so bytes from 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);

    glEnable(GL_BLEND);
    // The source is added unscaled because its colour already contains its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void Renderer::draw(const DrawList& list, const Rect& viewport) {
    deleteUnusedTextures();
    uploadQuads(list, viewport.size());
    withPixels(viewport, glViewport);
    glClear(GL_COLOR_BUFFER_BIT);

    std::size_t firstQuad = 0;
    for (std::size_t index = 0; index < list.batches().size(); ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        // The copy must be taken before this batch draws, while the framebuffer holds just the
        // earlier ones. `beginCrossFade` adds an empty batch, so the index is reached even if
        // nothing follows.
        if (list.crossFade() && list.crossFade()->firstBatch == index) keepFrame(viewport);
        glUseProgram(batch.texture ? texturedProgram_ : solidProgram_);
        if (batch.texture) bind(batch.texture);
        drawQuads(firstQuad, batch.quadCount);
        firstQuad += batch.quadCount;
    }

    if (list.crossFade()) {
        glUseProgram(texturedProgram_);
        glBindTexture(GL_TEXTURE_2D, keptFrame_);
        // `uploadQuads` put the veil behind all other quads, where `firstQuad` now points: batches
        // of 3, 0 and 2 quads leave it at 5.
        drawQuads(firstQuad, 1);
        glDeleteTextures(1, &keptFrame_);
    }
}

void Renderer::uploadQuads(const DrawList& list, Size frame) {
    vertices_.clear();
    for (const DrawList::Quad& quad : list.quads()) addVertices(quad, frame);
    if (list.crossFade()) {
        // White leaves the kept frame's colours alone and only scales them. Opacity 0.5 gives 128
        // in all four channels, about half old and half new frame.
        const Color veil = kWhite.faded(list.crossFade()->opacity).premultiplied();
        // v runs upwards here because the copied framebuffer starts with its bottom row, whereas
        // images start with their top row.
        addVertices({0, 0, frame.width, frame.height, 0, 0, 1, 1, veil}, frame);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);

    if (vertices_.size() / 4 <= indexedQuads_) return;
    // The indices depend only on the number of quads, so the buffer just grows, in powers of two:
    // 300 quads make room for 512.
    indexedQuads_ = std::bit_ceil(vertices_.size() / 4);
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads_ * 4; first += 4) {
        // Corners come from `addVertices` as bottom left, bottom right, top left, top right; the
        // two triangles share the diagonal 1-2.
        for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

void Renderer::addVertices(const DrawList::Quad& quad, Size frame) {
    const auto add = [&](float x, float y, float u, float v) {
        // Maps pixels to clip space from -1 to 1: x = 200 in a frame 800 wide becomes -0.5.
        vertices_.push_back({2 * x / frame.width - 1, 2 * y / frame.height - 1, u, v, quad.color});
    };
    add(quad.left, quad.bottom, quad.uLeft, quad.vBottom);
    add(quad.right, quad.bottom, quad.uRight, quad.vBottom);
    add(quad.left, quad.top, quad.uLeft, quad.vTop);
    add(quad.right, quad.top, quad.uRight, quad.vTop);
}

void Renderer::bind(const Ref<Texture>& texture) {
    if (const auto known = textures_.find(texture); known != textures_.end()) {
        glBindTexture(GL_TEXTURE_2D, known->second);
    } else {
        textures_.emplace(texture,
                          createTexture(texture->levels() > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR));
        glTexStorage2D(GL_TEXTURE_2D, texture->levels(), GL_RGBA8, texture->width(), texture->height());
    }
    // Runs for known textures too, so pictures added to the atlas later arrive before the batch is
    // drawn.
    for (Texture::Patch& patch : texture->takePatches()) upload(std::move(patch), texture->levels());
}

void Renderer::keepFrame(const Rect& viewport) {
    keptFrame_ = createTexture(GL_NEAREST, GL_NEAREST);
    withPixels(viewport, [](int x, int y, int width, int height) {
        // Stored without alpha, it samples as opaque, so the veil alone sets the opacity.
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, x, y, width, height, 0);
    });
}

void Renderer::deleteUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        // The keys don't keep textures alive. Those in the current list are held by its batches
        // and can't have expired.
        if (!entry.first.expired()) return false;
        glDeleteTextures(1, &entry.second);
        return true;
    });
}

}  // namespace pixtarn

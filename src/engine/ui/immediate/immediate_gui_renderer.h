#pragma once

// Draws the immediate-mode GUI's triangles over the screen's picture with OpenGL calls of its own.

#include <memory>

#include "engine/render/gpu/gl_object.h"

struct ImDrawData;

namespace engine {

class ImmediateGuiRenderer {
public:
    /// Into the framebuffer that is bound, which is the screen's picture. `fontPixels` is the GUI's font atlas, one
    /// byte of alpha per pixel.
    void Draw(const ImDrawData& data, const unsigned char* fontPixels, int fontWidth, int fontHeight);

private:
    void Create(const ContextToken& context, const unsigned char* fontPixels, int fontWidth, int fontHeight);

    GlObject _program;
    GlObject _vertexArray;
    GlObject _vertices;
    GlObject _indices;
    GlObject _font;
    int _projectionLocation = -1;
    int _textureLocation = -1;
    /// The drawing device's life: a new device needs the objects anew.
    std::shared_ptr<const void> _context;
};

}  // namespace engine

/*
 * Turns the triangle lists that ImGui has built into OpenGL draw calls on the bound framebuffer.
 * Draw is the way in: it locks the graphics device's lifetime token, saves the scene's GL state,
 * calls Create if this device has no program, buffers and font texture yet, then uploads each list
 * and draws its commands within their clip rectangles. The saved state goes back when Draw returns
 * or throws. A current GL context is needed throughout.
 */
#include "engine/ui/immediate/immediate_gui_renderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/global.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 projection;
in vec2 position;
in vec2 uv;
in vec4 color;
out vec2 fragmentUv;
out vec4 fragmentColor;
void main() {
    fragmentUv = uv;
    fragmentColor = color;
    gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";

// The font texture has one channel, read here as coverage that scales the vertex alpha. GLSL ES
// gives fragment floats no default precision, so without the precision line this does not compile.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D glyphs;
in vec2 fragmentUv;
in vec4 fragmentColor;
out vec4 outColor;
void main() {
    outColor = vec4(fragmentColor.rgb, fragmentColor.a * texture(glyphs, fragmentUv).r);
}
)";

// Returns a shader that the caller owns and must delete. On failure the log is read before the
// shader is deleted, since it cannot be queried afterwards.
unsigned CompileShader(GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("The debug GUI's shader does not compile: ") + log.data());
    }
    return shader;
}

/// What the scene's drawing expects to find as it left it.
struct SavedState {
    SavedState() {
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        blend = glIsEnabled(GL_BLEND);
        cull = glIsEnabled(GL_CULL_FACE);
        depth = glIsEnabled(GL_DEPTH_TEST);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        glGetIntegerv(GL_BLEND_SRC_RGB, &sourceRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &destinationRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &sourceAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &destinationAlpha);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    }

    // Also runs when Create throws inside Draw. The program, the vertex array and unit 0's texture
    // and sampler are set to none, not put back, so later drawing must bind its own. Unbinding
    // makes unit 0 active, which is why the saved active unit is restored last.
    ~SavedState() {
        Set(GL_BLEND, blend);
        Set(GL_CULL_FACE, cull);
        Set(GL_DEPTH_TEST, depth);
        Set(GL_SCISSOR_TEST, scissor);
        glBlendFuncSeparate(sourceRgb, destinationRgb, sourceAlpha, destinationAlpha);
        glDepthMask(depthWrite);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glBindVertexArray(0);
        glUseProgram(0);
        glActiveTexture(GL_TEXTURE0);
        glBindSampler(0, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(activeTexture);
    }

    static void Set(GLenum capability, GLboolean on) { on ? glEnable(capability) : glDisable(capability); }

    GLint activeTexture = GL_TEXTURE0;
    std::array<GLint, 4> viewport{};
    GLboolean blend = GL_FALSE;
    GLboolean cull = GL_FALSE;
    GLboolean depth = GL_FALSE;
    GLboolean scissor = GL_FALSE;
    GLboolean depthWrite = GL_TRUE;
    GLint sourceRgb = GL_ONE;
    GLint destinationRgb = GL_ZERO;
    GLint sourceAlpha = GL_ONE;
    GLint destinationAlpha = GL_ZERO;
};

}  // namespace

void ImmediateGuiRenderer::Create(const ContextToken& context, const unsigned char* fontPixels, int fontWidth,
                                  int fontHeight) {
    _program = GlObject(GlObject::Kind::Program, context);
    const unsigned vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    const unsigned fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(_program.Name(), vertex);
    glAttachShader(_program.Name(), fragment);
    // Locations take effect only at link time, so they are bound before glLinkProgram; they must
    // match the indices given to glVertexAttribPointer below.
    glBindAttribLocation(_program.Name(), 0, "position");
    glBindAttribLocation(_program.Name(), 1, "uv");
    glBindAttribLocation(_program.Name(), 2, "color");
    glLinkProgram(_program.Name());
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    _projectionLocation = glGetUniformLocation(_program.Name(), "projection");
    _textureLocation = glGetUniformLocation(_program.Name(), "glyphs");

    _vertexArray = GlObject(GlObject::Kind::VertexArray, context);
    _vertices = GlObject(GlObject::Kind::Buffer, context);
    _indices = GlObject(GlObject::Kind::Buffer, context);
    // The vertex array records the element buffer binding and, with each attribute pointer, the
    // array buffer bound at that moment, so both buffers are bound before the pointers are set.
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);

    _font = GlObject(GlObject::Kind::Texture, context);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _font.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Rows are tightly packed bytes. With the default alignment of 4, a width of 510 would be read
    // as rows of 512 bytes and the glyphs would come out sheared.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, fontWidth, fontHeight, 0, GL_RED, GL_UNSIGNED_BYTE, fontPixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void ImmediateGuiRenderer::Draw(const ImDrawData& data, const unsigned char* fontPixels, int fontWidth,
                                int fontHeight) {
    const ContextToken context = Global<Graphics>().DeviceContext();
    const std::shared_ptr<const void> life = context.lock();
    if (!life || data.CmdListsCount == 0 || data.DisplaySize.x <= 0 || data.DisplaySize.y <= 0) {
        return;
    }
    const SavedState saved;
    // Object names belong to the device that made them, so a different life means building all of
    // them again. The font arguments are used only then.
    if (life != _context) {
        _context = life;
        Create(context, fontPixels, fontWidth, fontHeight);
    }

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float width = data.DisplaySize.x;
    const float height = data.DisplaySize.y;
    const float scaleX = viewport[2] / width;
    const float scaleY = viewport[3] / height;
    // Top-left origin, y down, as the GUI lays out.
    const std::array<float, 16> projection = {
        2.0f / width, 0.0f, 0.0f,  0.0f, 0.0f,  -2.0f / height, 0.0f, 0.0f,
        0.0f,         0.0f, -1.0f, 0.0f, -1.0f, 1.0f,           0.0f, 1.0f,
    };

    glEnable(GL_BLEND);
    // Alpha has its own source factor: 0.5 drawn over an opaque picture leaves 0.5 + 1.0 * 0.5 =
    // 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(_program.Name());
    // The matrix is column-major. At a width of 800, x = 0 gives -1 and x = 800 gives 2 - 1 = 1,
    // while y = 0 gives 1, the top edge.
    glUniformMatrix4fv(_projectionLocation, 1, GL_FALSE, projection.data());
    glUniform1i(_textureLocation, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, _font.Name());
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());

    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& commands = *data.CmdLists[list];
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(commands.VtxBuffer.Size * sizeof(ImDrawVert)),
                     commands.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(commands.IdxBuffer.Size * sizeof(ImDrawIdx)),
                     commands.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback != nullptr) {
                continue;
            }
            const ImVec4 clip = command.ClipRect;
            // An empty clip shows nothing, and an inverted one would give glScissor a negative
            // size, which is a GL error.
            if (clip.z <= clip.x || clip.w <= clip.y) {
                continue;
            }
            // Scissor boxes count viewport pixels from the bottom-left, so the clip's lower edge
            // becomes the origin. With a layout height of 600 at scale 2, a clip from y = 100 to
            // 150 starts at (600 - 150) * 2 = 900 and is 100 high.
            glScissor(viewport[0] + static_cast<GLint>(clip.x * scaleX),
                      viewport[1] + static_cast<GLint>((height - clip.w) * scaleY),
                      static_cast<GLsizei>((clip.z - clip.x) * scaleX),
                      static_cast<GLsizei>((clip.w - clip.y) * scaleY));
            // The offset counts indices while GL wants bytes: 300 two-byte indices are 600 bytes.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
}

}  // namespace engine

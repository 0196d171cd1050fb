/*
 * Creates and deletes single OpenGL objects and keeps one running census of them for the whole
 * program. The constructor adds an object to the census, SetBytes adjusts its memory, and the
 * destructor takes both off again. Name 0 means that nothing is owned, and such an object touches
 * neither the census nor OpenGL.
 */
#include "engine/render/gpu/gl_object.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

/// Objects are made and deleted only on the thread that owns the context.
GlCensus gCensus;

}  // namespace

GlCensus CountGlObjects() {
    return gCensus;
}

std::string_view KindName(GlObject::Kind kind) {
    // Indexed by the value of Kind, so the order must match the enum.
    constexpr std::array<std::string_view, GlObject::kKinds> kNames = {
        "buffers", "textures", "framebuffers", "renderbuffers", "vertex_arrays", "samplers", "programs"};
    return kNames[static_cast<int>(kind)];
}

GlObject::GlObject(Kind kind, ContextToken context) : _kind(kind), _context(std::move(context)) {
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &_name);
            break;
        case Kind::Texture:
            glGenTextures(1, &_name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &_name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &_name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &_name);
            break;
        case Kind::Sampler:
            glGenSamplers(1, &_name);
            break;
        case Kind::Program:
            _name = glCreateProgram();
            break;
    }
    if (_name != 0) {
        ++gCensus.live[static_cast<int>(kind)];
        ++gCensus.made[static_cast<int>(kind)];
    }
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    // Swapping hands the old object to the other side, whose destructor deletes it; assigning
    // GlObject() therefore deletes at the end of that statement. The move constructor swaps with
    // fresh members, which leaves its source with name 0.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_bytes, other._bytes);
    std::swap(_context, other._context);
    return *this;
}

void GlObject::SetBytes(std::int64_t bytes) {
    if (_name != 0) {
        // Only the difference is added, so it can be called again: 100 and then 40 leaves 40 in
        // the census.
        gCensus.bytes[static_cast<int>(_kind)] += bytes - _bytes;
        _bytes = bytes;
    }
}

GlObject::~GlObject() {
    if (_name == 0) {
        return;
    }
    // One whose context has gone is counted until its owner lets go of it.
    --gCensus.live[static_cast<int>(_kind)];
    gCensus.bytes[static_cast<int>(_kind)] -= _bytes;
    if (!IsValid()) {
        return;
    }
    // Counts only memory freed by a real deletion, not what went with its context.
    // GpuDevice::HandBackWhatWasLetGo compares this growing total with an earlier reading.
    gCensus.bytesLetGo[static_cast<int>(_kind)] += _bytes;
    switch (_kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &_name);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &_name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &_name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &_name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &_name);
            break;
        case Kind::Sampler:
            glDeleteSamplers(1, &_name);
            break;
        case Kind::Program:
            glDeleteProgram(_name);
            break;
    }
}

}  // namespace engine

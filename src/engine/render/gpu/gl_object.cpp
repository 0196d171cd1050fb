#include "engine/render/gpu/gl_object.h"

#include <epoxy/gl.h>

namespace engine {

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
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    return *this;
}

GlObject::~GlObject() {
    if (!IsValid()) {
        return;
    }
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

#pragma once

#include <memory>

namespace engine {

/// Stands for one OpenGL context, and expires with it.
using ContextToken = std::weak_ptr<const void>;

/// Owns the name of one OpenGL object. Assets can outlive the context, in which case there is nothing left to delete.
class GlObject {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, VertexArray, Sampler, Program };

    GlObject() = default;
    GlObject(Kind kind, ContextToken context);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    unsigned Name() const { return _name; }
    bool IsValid() const { return !_context.expired(); }

private:
    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
    ContextToken _context;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

/// Stands for one OpenGL context, and expires with it.
using ContextToken = std::weak_ptr<const void>;

/// Owns the name of one OpenGL object. Assets can outlive the context, in which case there is nothing left to delete.
class GlObject {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, VertexArray, Sampler, Program };
    static constexpr int kKinds = static_cast<int>(Kind::Program) + 1;

    GlObject() = default;
    GlObject(Kind kind, ContextToken context);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    unsigned Name() const { return _name; }
    bool IsValid() const { return !_context.expired(); }
    /// Notes how much memory the device holds for it, as far as the program can know.
    void SetBytes(std::int64_t bytes);

private:
    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
    std::int64_t _bytes = 0;
    ContextToken _context;
};

/// The objects that the program holds on the device, of every context, by kind.
struct GlCensus {
    std::array<int, GlObject::kKinds> live{};
    /// Made since the program started.
    std::array<std::int64_t, GlObject::kKinds> made{};
    std::array<std::int64_t, GlObject::kKinds> bytes{};
    /// Of the objects deleted since the program started.
    std::array<std::int64_t, GlObject::kKinds> bytesLetGo{};

    int Live(GlObject::Kind kind) const { return live[static_cast<int>(kind)]; }
    std::int64_t Made(GlObject::Kind kind) const { return made[static_cast<int>(kind)]; }
    std::int64_t Bytes(GlObject::Kind kind) const { return bytes[static_cast<int>(kind)]; }
    std::int64_t BytesLetGo(GlObject::Kind kind) const { return bytesLetGo[static_cast<int>(kind)]; }
};

GlCensus CountGlObjects();
std::string_view KindName(GlObject::Kind kind);

}  // namespace engine

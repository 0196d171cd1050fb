#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/gpu/gl_object.h"

namespace engine {

class Mesh;
struct MeshData;

/// The attribute locations of vertex.glsl. Instances and blend shapes never meet, so they share theirs.
enum VertexSlot : unsigned {
    kPositionSlot,
    kNormalSlot,
    kUvSlot,
    kSecondUvSlot,
    kColorSlot,
    kBonesSlot,
    kWeightsSlot,
    kFirstSpareSlot,
};

/// A mesh on the graphics device.
class GpuMesh {
public:
    static constexpr int kMostBones = 320;
    static constexpr int kMostActiveShapes = 4;

    static GpuMesh& Of(const Mesh& mesh, const ContextToken& context);

    GpuMesh(const Mesh& mesh, const ContextToken& context);
    ~GpuMesh();

    /// Lets go of the device's copy of each mesh of the context that was last drawn before `frame`. The mesh keeps
    /// its vertices, and sends them again, alike, when it is next drawn.
    static void LetGoUnusedSince(const ContextToken& context, int frame);

    /// The bones that move a vertex. The vertices on the device count bones by their place in this list.
    const std::vector<int>& UsedBones() const { return _usedBones; }
    /// Binds the vertices, with these blend shapes in the spare slots.
    void Bind(std::span<const int> shapes) const;
    /// Returns the number of triangles drawn.
    int Draw(int submesh, int instances) const;

private:
    struct IndexRange {
        std::size_t first = 0;
        int count = 0;
    };

    /// Where a list of a blend shape that moves nothing would start: it is read as zeros and not kept.
    static constexpr std::size_t kStill = ~std::size_t{0};

    void AddSkin(const MeshData& data, std::vector<std::byte>& bytes);

    const Mesh& _owner;
    ContextToken _context;
    GlObject _vertexArray;
    GlObject _vertices;
    GlObject _indices;
    std::vector<IndexRange> _submeshes;
    std::vector<int> _usedBones;
    /// Where each blend shape's positions and normals start in the vertex buffer, or kStill.
    std::vector<std::array<std::size_t, 2>> _shapeLists;
    std::size_t _vertexCount = 0;
    /// GL_UNSIGNED_SHORT or GL_UNSIGNED_INT.
    unsigned _indexType = 0;
    std::size_t _indexBytes = 0;
    /// The logic frame in which it was last drawn.
    int _lastUsed = 0;
};

/// OpenGL takes an offset into a buffer in the guise of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace engine

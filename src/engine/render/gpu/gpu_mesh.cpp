/*
 * Keeps a copy of a mesh in OpenGL buffers, made on first use and dropped after lying unused. The
 * constructor packs the vertex lists end to end into one buffer, records their offsets in a vertex
 * array, and sends the indices of the submeshes as one list with a range for each. To draw, take
 * the copy from Of, then call Bind, then Draw, which relies on the vertex array that Bind left
 * bound. Copies register themselves in a shared list, which LetGoUnusedSince searches for stale
 * ones.
 */
#include "engine/render/gpu/gpu_mesh.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <utility>

#include "engine/core/time/clocks.h"
#include "engine/render/meshes/mesh.h"

namespace engine {
namespace {

/// Sixteen bits number this many vertices, with the largest index left for a restart.
constexpr std::size_t kMostShortIndexedVertices = 65535;

template <typename T>
std::size_t AppendVertexValues(std::vector<std::byte>& bytes, const std::vector<T>& values) {
    const std::size_t offset = bytes.size();
    const std::span added = std::as_bytes(std::span(values));
    bytes.insert(bytes.end(), added.begin(), added.end());
    return offset;
}

// The component count comes from the type: a Vec3 holds three floats, so 3. The call records the
// bound array buffer and offset in the bound vertex array, so both must be bound beforehand. An
// empty list leaves its slot disabled.
template <typename T>
void AddFloatAttribute(std::vector<std::byte>& bytes, VertexSlot slot, const std::vector<T>& values) {
    if (!values.empty()) {
        const std::size_t offset = AppendVertexValues(bytes, values);
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, BufferOffset(offset));
    }
}

/// Every mesh on the device, of every context. Never freed, so that meshes that outlive it at exit need not.
std::vector<GpuMesh*>& MeshesOnDevice() {
    static auto* const meshes = new std::vector<GpuMesh*>();
    return *meshes;
}

}  // namespace

// A copy whose vertex array is no longer valid is replaced, not reused. The frame stamp is what
// keeps a copy from LetGoUnusedSince, so fetch it here for each draw. The reference lasts only
// until the copy is replaced or let go.
GpuMesh& GpuMesh::Of(const Mesh& mesh, const ContextToken& context) {
    if (!mesh._gpu || !mesh._gpu->_vertexArray.IsValid()) {
        mesh._gpu = std::make_unique<GpuMesh>(mesh, context);
    }
    mesh._gpu->_lastUsed = Time::Frame();
    return *mesh._gpu;
}

GpuMesh::GpuMesh(const Mesh& mesh, const ContextToken& context)
    : _owner(mesh),
      _context(context),
      _vertexArray(GlObject::Kind::VertexArray, context),
      _vertices(GlObject::Kind::Buffer, context),
      _indices(GlObject::Kind::Buffer, context),
      _vertexCount(mesh.Data().positions.size()) {
    const MeshData& data = mesh.Data();
    data.Validate();
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    std::vector<std::byte> bytes;
    AddFloatAttribute(bytes, kPositionSlot, data.positions);
    AddFloatAttribute(bytes, kNormalSlot, data.normals);
    AddFloatAttribute(bytes, kUvSlot, data.uvs);
    AddFloatAttribute(bytes, kSecondUvSlot, data.uvs2);
    AddFloatAttribute(bytes, kColorSlot, data.colors);
    AddSkin(data, bytes);
    for (const BlendShape& stretch : data.blendShapes) {
        const BlendShape shape = stretch.Spread(_vertexCount);
        auto& lists = _shapeLists.emplace_back();
        for (const int list : {0, 1}) {
            std::vector<Vec3> values = list == 0 ? shape.positions : shape.normals;
            if (values.empty()) {
                lists[list] = kStill;
                continue;
            }
            // A shorter list is filled up with zeros, so that the vertices past its end stay put
            // and the draw never reads into the next list.
            values.resize(_vertexCount, kZero);
            lists[list] = AppendVertexValues(bytes, values);
        }
    }
    // The attributes above hold only offsets, so the bytes can follow once their full size is
    // known.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
    _vertices.SetBytes(std::ssize(bytes));

    // Submeshes of 6 and 9 indices get the ranges {0, 6} and {6, 9}. This relies on Triangles()
    // joining them in the same order.
    std::size_t first = 0;
    for (const auto& indices : data.submeshes) {
        _submeshes.push_back({first, static_cast<int>(indices.size())});
        first += indices.size();
    }
    const std::vector<std::uint32_t> indices = data.Triangles();
    // The vertex array remembers this binding, so Bind need not repeat it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    // Most meshes number their vertices in 16 bits, and their indices take half the room.
    if (_vertexCount <= kMostShortIndexedVertices) {
        const std::vector<std::uint16_t> shortIndices(indices.begin(), indices.end());
        _indexType = GL_UNSIGNED_SHORT;
        _indexBytes = sizeof(std::uint16_t);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(shortIndices) * sizeof(std::uint16_t), shortIndices.data(),
                     GL_STATIC_DRAW);
    } else {
        _indexType = GL_UNSIGNED_INT;
        _indexBytes = sizeof(std::uint32_t);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(std::uint32_t), indices.data(),
                     GL_STATIC_DRAW);
    }
    _indices.SetBytes(std::ssize(indices) * static_cast<std::int64_t>(_indexBytes));
    // Comes last: if anything above throws, the destructor does not run, and the list would keep a
    // dangling pointer.
    MeshesOnDevice().push_back(this);
}

GpuMesh::~GpuMesh() {
    std::erase(MeshesOnDevice(), this);
}

void GpuMesh::LetGoUnusedSince(const ContextToken& context, int frame) {
    std::vector<const Mesh*> unused;
    for (const GpuMesh* copy : MeshesOnDevice()) {
        // Neither token ordering before the other means that both share one owner.
        const bool isSameContext = !copy->_context.owner_before(context) && !context.owner_before(copy->_context);
        // A copy that its mesh does not hold is passed over, since resetting the mesh's pointer
        // would not free it. A copy last used in `frame` itself stays.
        if (copy->_owner._gpu.get() == copy && copy->_lastUsed < frame && isSameContext) {
            unused.push_back(&copy->_owner);
        }
    }
    // A second pass is needed because each reset runs the destructor, which erases from the list
    // walked above.
    for (const Mesh* mesh : unused) {
        mesh->_gpu.reset();
    }
}

// Renumbers bones in the order they are first met with a weight. If the first vertex uses bones 7
// and 3, _usedBones starts {7, 3} and the vertex stores 0 and 1. Matrices must be sent in that
// order.
void GpuMesh::AddSkin(const MeshData& data, std::vector<std::byte>& bytes) {
    if (data.boneWeights.empty()) {
        return;
    }
    std::vector<int> places(data.bindPoses.size(), -1);
    std::vector<BoneWeights> skin = data.boneWeights;
    for (BoneWeights& vertex : skin) {
        for (std::size_t i = 0; i < vertex.bones.size(); ++i) {
            // An influence without weight points at place 0, a harmless index, and does not make
            // its bone count as used.
            const int bone = std::exchange(vertex.bones[i], 0);
            if (vertex.weights[i] == 0.0f) {
                continue;
            }
            if (places[bone] < 0) {
                places[bone] = static_cast<int>(_usedBones.size());
                _usedBones.push_back(bone);
            }
            vertex.bones[i] = static_cast<std::uint16_t>(places[bone]);
        }
    }
    // Shaders get the same limit as MAX_BONES: 320 bones pass, 321 throw.
    if (std::ssize(_usedBones) > kMostBones) {
        throw std::runtime_error("mesh '" + data.name + "' is moved by too many bones");
    }

    const std::size_t offset = AppendVertexValues(bytes, skin);
    glEnableVertexAttribArray(kBonesSlot);
    // The integer form keeps bone numbers whole for the shader. With no member offset added, it
    // needs `bones` to be first in BoneWeights.
    glVertexAttribIPointer(kBonesSlot, 4, GL_UNSIGNED_SHORT, sizeof(BoneWeights), BufferOffset(offset));
    glEnableVertexAttribArray(kWeightsSlot);
    glVertexAttribPointer(kWeightsSlot, 4, GL_FLOAT, GL_FALSE, sizeof(BoneWeights),
                          BufferOffset(offset + offsetof(BoneWeights, weights)));
}

void GpuMesh::Bind(std::span<const int> shapes) const {
    glBindVertexArray(_vertexArray.Name());
    // A vertex array does not keep this binding, and the attribute calls below read it.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    // Slots go in pairs, positions then normals: spare 5 is the normals of shapes[2]. Shapes past
    // the fourth are ignored.
    for (std::size_t spare = 0; spare < 2 * kMostActiveShapes; ++spare) {
        const GLuint slot = kFirstSpareSlot + spare;
        if (spare / 2 >= shapes.size()) {
            glDisableVertexAttribArray(slot);
            continue;
        }
        const std::size_t offset = _shapeLists.at(shapes[spare / 2])[spare % 2];
        if (offset == kStill) {
            glDisableVertexAttribArray(slot);
            // A disabled slot reads this constant, which belongs to the context and not to the
            // vertex array, so it is set at each bind.
            glVertexAttrib3f(slot, 0.0f, 0.0f, 0.0f);
            continue;
        }
        glEnableVertexAttribArray(slot);
        // Instances share these slots, and a divisor left from them would advance the list once
        // per copy instead of once per vertex.
        glVertexAttribDivisor(slot, 0);
        glVertexAttribPointer(slot, 3, GL_FLOAT, GL_FALSE, 0, BufferOffset(offset));
    }
}

// The range counts indices but OpenGL wants bytes: a first index of 6 in 16 bits starts at byte
// 12. With 36 indices and 3 instances it returns 36 triangles. An unknown submesh throws.
int GpuMesh::Draw(int submesh, int instances) const {
    const IndexRange& range = _submeshes.at(submesh);
    glDrawElementsInstanced(GL_TRIANGLES, range.count, _indexType, BufferOffset(range.first * _indexBytes), instances);
    return range.count / 3 * instances;
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The bones that move one vertex, strongest first. The weights add up to one.
struct BoneWeights {
    std::array<std::uint16_t, 4> bones{};
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// How far each vertex moves when the shape is at full weight. The lists start at vertex `firstVertex` of the mesh:
/// the shape moves no vertex before it, nor any past the end of the lists.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positions;
    /// May be empty; otherwise as long as `positions`, unless that is empty.
    std::vector<Vec3> normals;
    int firstVertex = 0;

    /// The same shape over all of a mesh's `vertexCount` vertices, from the first, with zeros where it moves none. A
    /// list that is empty stays empty.
    BlendShape Spread(std::size_t vertexCount) const;
};

/// The lowest and the highest value of each coordinate over a list of positions, as `MeshData::ComputeBounds` finds
/// them. Those of a list that is joined from others are those of the others joined in the same order.
struct PositionRange {
    Vec3 low{0.0f};
    Vec3 high{0.0f};
    bool empty = true;

    /// As though the positions of `other` followed those already taken in.
    void Include(const PositionRange& other);
    Bounds ToBounds() const;
};

/// The vertices and triangles of a mesh. Each per-vertex list is either empty or as long as `positions`; a blend
/// shape may cover only a stretch of them.
///
/// A triangle (a, b, c) faces along cross(b - a, c - a), which is clockwise on the screen. The texture coordinate
/// (0, 0) is the bottom-left corner of a picture.
struct MeshData {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec2> uvs2;
    std::vector<Color> colors;
    std::vector<BoneWeights> boneWeights;
    /// Three indices a triangle, one list for each material slot.
    std::vector<std::vector<std::uint32_t>> submeshes;

    /// For each bone, from the mesh's space to the bone's in the pose that the mesh was modelled in.
    std::vector<Mat4> bindPoses;
    /// The names of the bones' nodes; empty, or as long as `bindPoses`.
    std::vector<std::string> boneNames;
    std::vector<BlendShape> blendShapes;

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const;
    /// The indices of all submeshes in one list.
    std::vector<std::uint32_t> Triangles() const;
    Bounds ComputeBounds() const;
    PositionRange ComputeRange() const;
    /// -1 when there is no such shape.
    int BlendShapeIndex(std::string_view shapeName) const;

    /// Averages the faces around each vertex. With `acrossSeams`, vertices at the same place share one normal.
    void RecalculateNormals(bool acrossSeams = false);
    void Transform(const Mat4& matrix);
    /// Turns every triangle and normal to face the other way.
    void Flip();
    /// Adds another mesh, whose submesh n joins submesh `firstSubmesh + n`. Blend shapes are matched by name and
    /// cover all vertices afterwards. Bone indices are kept as they are, and a mesh without bones takes those of the
    /// other.
    void Append(const MeshData& other, int firstSubmesh = 0);
    /// Lets each blend shape cover only the vertices from the first to the last that it moves, or none.
    void TrimBlendShapes();
    /// Gives back the room that the lists grew into while the mesh was put together.
    void ShrinkToFit();
    /// Throws std::runtime_error when a list has the wrong length or an index is out of range.
    void Validate() const;
};

}  // namespace engine

/*
 * Joins, transforms, trims and checks the plain lists that make up a mesh. The methods rely on
 * each per-vertex list being empty or as long as `positions` and on indices being in range;
 * `Validate` tests this and throws. Blend shapes may cover just a stretch of the vertices:
 * `TrimBlendShapes` cuts them down to it, while `Append` spreads them out again, so trimming pays
 * off only after the last join. Normals are stored apart from the triangles' winding, and whatever
 * mirrors or flips a mesh must keep the two in agreement.
 */
#include "engine/render/meshes/mesh_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

/// Vertices closer than a tenth of a millimetre count as one place.
constexpr float kSeamCellsPerMetre = 10000.0f;

// Keeps a per-vertex list in step when `added` joins it after `count` old vertices. A side without
// values is filled with `fallback`: with 4 old vertices that have none and 2 added ones that do,
// the list becomes 4 fallbacks and then the 2 values. If both sides are empty the list stays
// empty, which means that the mesh has no such values.
template <typename T>
void AppendAttribute(std::vector<T>& list, std::size_t count, const std::vector<T>& added, std::size_t addedCount,
                     const T& fallback) {
    if (list.empty() && added.empty()) {
        return;
    }
    list.resize(count, fallback);
    list.insert(list.end(), added.begin(), added.end());
    list.resize(count + addedCount, fallback);
}

// Expects sums not yet scaled to unit length, so that larger faces keep their greater weight.
// Places match when they round to the same cell: 0.50003 and 0.49998 both give 5000. All sums must
// be complete before the second loop overwrites any normal.
void ShareNormalsAcrossSeams(const std::vector<Vec3>& positions, std::vector<Vec3>& normals) {
    const auto cellOf = [](Vec3 position) {
        const Vec3 scaled = position * kSeamCellsPerMetre;
        return std::array{std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
    };
    std::map<std::array<long, 3>, Vec3> sums;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        sums.try_emplace(cellOf(positions[i]), 0.0f).first->second += normals[i];
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        normals[i] = sums.at(cellOf(positions[i]));
    }
}

/// The values of a shape's list over `vertexCount` vertices, when the list starts at vertex `first`.
std::vector<Vec3> SpreadValues(const std::vector<Vec3>& values, int first, std::size_t vertexCount) {
    if (values.empty()) {
        return {};
    }
    std::vector<Vec3> spread(vertexCount, Vec3(0.0f));
    // The values must fit between `first` and `vertexCount`, as the copy checks nothing.
    std::ranges::copy(values, spread.begin() + first);
    return spread;
}

/// Only a positive zero counts as not moving: it is what a shape is given where it moves nothing.
bool IsStill(const std::vector<Vec3>& values, std::size_t index) {
    if (values.empty()) {
        return true;
    }
    std::array<std::uint32_t, 3> bits{};
    std::memcpy(bits.data(), &values[index], sizeof(bits));
    return bits == std::array<std::uint32_t, 3>{};
}

void ReverseWinding(std::vector<std::vector<std::uint32_t>>& submeshes) {
    for (auto& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // (0, 1, 2) becomes (0, 2, 1), which turns the sign of the cross product.
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
}

}  // namespace

BlendShape BlendShape::Spread(std::size_t vertexCount) const {
    return {name, SpreadValues(positions, firstVertex, vertexCount), SpreadValues(normals, firstVertex, vertexCount)};
}

int MeshData::TriangleCount() const {
    std::size_t count = 0;
    for (const auto& indices : submeshes) {
        count += indices.size() / 3;
    }
    return static_cast<int>(count);
}

std::vector<std::uint32_t> MeshData::Triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& indices : submeshes) {
        all.insert(all.end(), indices.begin(), indices.end());
    }
    return all;
}

void PositionRange::Include(const PositionRange& other) {
    if (other.empty) {
        return;
    }
    // The zeros of an empty range are no position: without this, taking in 2 to 3 would give 0 to
    // 3.
    if (empty) {
        *this = other;
        return;
    }
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

Bounds PositionRange::ToBounds() const {
    return Bounds::FromMinMax(low, high);
}

Bounds MeshData::ComputeBounds() const {
    return ComputeRange().ToBounds();
}

PositionRange MeshData::ComputeRange() const {
    PositionRange range;
    if (positions.empty()) {
        return range;
    }
    range = {.low = positions.front(), .high = positions.front(), .empty = false};
    for (const Vec3& position : positions) {
        range.low = glm::min(range.low, position);
        range.high = glm::max(range.high, position);
    }
    return range;
}

int MeshData::BlendShapeIndex(std::string_view shapeName) const {
    const auto found = std::ranges::find(blendShapes, shapeName, &BlendShape::name);
    return found == blendShapes.end() ? -1 : static_cast<int>(found - blendShapes.begin());
}

void MeshData::RecalculateNormals(bool acrossSeams) {
    normals.assign(positions.size(), Vec3(0.0f));
    for (const auto& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 corner = positions[indices[i]];
            // Left at its full length, twice the triangle's area, so that larger faces count for
            // more.
            const Vec3 face = glm::cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
            normals[indices[i]] += face;
            normals[indices[i + 1]] += face;
            normals[indices[i + 2]] += face;
        }
    }
    if (acrossSeams) {
        ShareNormalsAcrossSeams(positions, normals);
    }
    for (Vec3& normal : normals) {
        // The faces of a fingertip are so small that any threshold but zero would lose them.
        const float length = glm::length(normal);
        // A vertex that no face touches, or whose faces cancel out, points up.
        normal = length > 0.0f ? normal / length : Vec3(0.0f, 1.0f, 0.0f);
    }
}

void MeshData::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // Keeps normals square to a stretched surface: scaling x by 2 turns the direction (1, -1, 0)
    // into (2, -1, 0) and its normal (1, 1, 0) into (0.5, 1, 0). The matrix must have an inverse.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vec3& position : positions) {
        position = Vec3(matrix * Vec4(position, 1.0f));
    }
    for (BlendShape& shape : blendShapes) {
        for (Vec3& offset : shape.positions) {
            // An offset is a difference between two places, so the translation is left out.
            offset = linear * offset;
        }
        for (std::size_t i = 0; i < shape.normals.size() && shape.firstVertex + i < normals.size(); ++i) {
            const Vec3 normal = normals[shape.firstVertex + i];
            // Scaling to unit length is not linear, so the offset is taken anew between the two
            // turned normals. This needs the old `normals`, which is why they are transformed
            // afterwards.
            shape.normals[i] = Normalized(forNormals * (normal + shape.normals[i])) - Normalized(forNormals * normal);
        }
    }
    for (Vec3& normal : normals) {
        normal = Normalized(forNormals * normal);
    }
    // A mirroring matrix turns the triangles' facing against their normals; reversing the winding
    // brings them together again.
    if (glm::determinant(linear) < 0.0f) {
        ReverseWinding(submeshes);
    }
}

void MeshData::Flip() {
    ReverseWinding(submeshes);
    for (Vec3& normal : normals) {
        normal = -normal;
    }
}

void MeshData::Append(const MeshData& other, int firstSubmesh) {
    // Taken before the positions grow, since it is both the padding length and the shift of the
    // new indices.
    const std::size_t count = positions.size();
    const std::size_t added = other.positions.size();
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    AppendAttribute(normals, count, other.normals, added, Vec3(0.0f, 1.0f, 0.0f));
    AppendAttribute(uvs, count, other.uvs, added, Vec2(0.0f));
    AppendAttribute(uvs2, count, other.uvs2, added, Vec2(0.0f));
    AppendAttribute(colors, count, other.colors, added, Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Vertices without weights follow bone 0 at full weight, the default of `BoneWeights`.
    AppendAttribute(boneWeights, count, other.boneWeights, added, BoneWeights{});
    if (bindPoses.empty()) {
        bindPoses = other.bindPoses;
        boneNames = other.boneNames;
    }

    // Shapes new to this mesh start empty; the loop below puts zeros for the old vertices before
    // the other's values.
    for (const BlendShape& shape : other.blendShapes) {
        if (BlendShapeIndex(shape.name) < 0) {
            blendShapes.push_back({shape.name, {}, {}});
        }
    }
    const BlendShape still;
    for (BlendShape& shape : blendShapes) {
        const int index = other.BlendShapeIndex(shape.name);
        const BlendShape& found = index < 0 ? still : other.blendShapes[index];
        // A list that starts at the first vertex is only lengthened at its end.
        const BlendShape spread = found.firstVertex == 0 ? BlendShape() : found.Spread(added);
        const BlendShape& source = found.firstVertex == 0 ? found : spread;
        // `AppendAttribute` takes a list to begin at vertex 0, so one that starts later is spread
        // first, or its values would slide to the front.
        if (shape.firstVertex != 0) {
            shape = shape.Spread(count);
        }
        AppendAttribute(shape.positions, count, source.positions, added, Vec3(0.0f));
        AppendAttribute(shape.normals, count, source.normals, added, Vec3(0.0f));
    }

    // With 2 submeshes here, 2 in the other and `firstSubmesh` 1, there are 3: the other's first
    // joins slot 1 and its second becomes slot 2.
    submeshes.resize(std::max(submeshes.size(), firstSubmesh + other.submeshes.size()));
    for (std::size_t slot = 0; slot < other.submeshes.size(); ++slot) {
        for (const std::uint32_t index : other.submeshes[slot]) {
            submeshes[firstSubmesh + slot].push_back(index + static_cast<std::uint32_t>(count));
        }
    }
}

// Cuts still vertices from both ends and keeps those in between. A shape at `firstVertex` 10 with
// 6 values, of which only those at 2 and 3 move, keeps these two and starts at 12. A shape that
// moves nothing ends with empty lists and starts at 0.
void MeshData::TrimBlendShapes() {
    for (BlendShape& shape : blendShapes) {
        const std::size_t covered = std::max(shape.positions.size(), shape.normals.size());
        const auto moves = [&shape](std::size_t index) {
            return !IsStill(shape.positions, index) || !IsStill(shape.normals, index);
        };
        std::size_t first = 0;
        while (first < covered && !moves(first)) {
            ++first;
        }
        std::size_t end = covered;
        while (end > first && !moves(end - 1)) {
            --end;
        }
        for (std::vector<Vec3>* values : {&shape.positions, &shape.normals}) {
            if (!values->empty()) {
                // Assigning new lists, unlike erasing, lets the rest go.
                *values = std::vector<Vec3>(values->begin() + first, values->begin() + end);
            }
        }
        shape.firstVertex = first == end ? 0 : shape.firstVertex + static_cast<int>(first);
    }
}

void MeshData::ShrinkToFit() {
    const auto shrink = [](auto&... lists) { (lists.shrink_to_fit(), ...); };
    shrink(positions, normals, uvs, uvs2, colors, boneWeights, submeshes, bindPoses, boneNames, blendShapes);
    for (auto& indices : submeshes) {
        shrink(indices);
    }
    for (BlendShape& shape : blendShapes) {
        shrink(shape.positions, shape.normals);
    }
}

void MeshData::Validate() const {
    const auto require = [this](bool holds, std::string_view fault) {
        if (!holds) {
            throw std::runtime_error(fmt::format("mesh '{}': {}", name, fault));
        }
    };
    const auto fits = [this](const auto& list) { return list.empty() || list.size() == positions.size(); };

    require(fits(normals) && fits(uvs) && fits(uvs2) && fits(colors) && fits(boneWeights),
            "a list of vertex values differs in length from the positions");
    require(boneNames.empty() || boneNames.size() == bindPoses.size(), "bone names and bind poses differ in number");
    for (const BlendShape& shape : blendShapes) {
        const std::size_t covered = std::max(shape.positions.size(), shape.normals.size());
        require(shape.positions.empty() || shape.normals.empty() || shape.positions.size() == shape.normals.size(),
                "a blend shape has as many normals as positions, or none");
        // The sign is tested first, because a negative start would wrap round in the unsigned sum.
        require(shape.firstVertex >= 0 && shape.firstVertex + covered <= positions.size(),
                "a blend shape reaches beyond the positions");
    }
    for (const auto& indices : submeshes) {
        require(indices.size() % 3 == 0, "a submesh ends in the middle of a triangle");
        // `max` needs at least one element, so empty submeshes must pass before it.
        require(indices.empty() || std::ranges::max(indices) < positions.size(), "a triangle names a missing vertex");
    }
    for (const BoneWeights& vertex : boneWeights) {
        for (std::size_t i = 0; i < vertex.bones.size(); ++i) {
            // A place with zero weight may name any bone, as it moves nothing.
            require(vertex.weights[i] == 0.0f || vertex.bones[i] < bindPoses.size(), "a vertex names a missing bone");
        }
    }
}

}  // namespace engine

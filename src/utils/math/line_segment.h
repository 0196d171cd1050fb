#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace utils {

/// A straight edge on the ground plane, possibly taken from two vertices of a mesh. Direction plays no part in
/// equality. Only the constructors write the fields.
class LineSegment {
public:
    /// The matrix's rotation and scale apply; its translation does not.
    LineSegment(int index1, int index2, std::span<const engine::Vec3> vertices, const engine::Mat4& localToWorldMatrix,
                engine::Vec2 normal, std::vector<float> heights);
    LineSegment(engine::Vec2 vertice1, engine::Vec2 vertice2, std::vector<float> heights = {});

    LineSegment Clone() const { return *this; }
    /// A segment no longer than `precision` counts as its start.
    engine::Vec2 ClosestPoint(engine::Vec2 point, float precision) const;
    float SqrDistanceToClosestPoint(engine::Vec2 pos, float precision) const;
    bool IsPointOnSegment(engine::Vec2 checkPoint, float precision) const;
    /// A point on the line counts as lying on the positive side.
    bool AreOnSameSide(engine::Vec2 point1, engine::Vec2 point2) const;
    /// Whether the move ends beyond the segment's point that is nearest to where it starts.
    bool CrossSegment(engine::Vec2 startPos, engine::Vec2 endPos) const;

    static bool UseSameVerticesIndex(const LineSegment& x, const LineSegment& y);
    bool operator==(const LineSegment& other) const;
    std::size_t GetHashCode() const;
    std::string ToString() const;

    std::vector<float> Height;
    std::array<int, 2> VertexIndex{};
    engine::Vec2 Normal{0.0f};
    std::array<engine::Vec3, 2> Vertices{};
    std::array<engine::Vec2, 2> Vertices2D{};
    float Length = 0.0f;
    engine::Vec2 Unit2d{0.0f};

private:
    void SetEnds(engine::Vec2 start, engine::Vec2 end);

    engine::Vec2 _vertex2D{0.0f};
};

}  // namespace utils

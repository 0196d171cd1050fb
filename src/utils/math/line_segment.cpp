/*
 * Builds a flat edge from two mesh vertices or two plain points and answers distance, side and
 * crossing queries about it. Both constructors end in SetEnds, which derives the length, direction
 * and unit vector that the queries read, so the public end points must not be changed on their
 * own. ClosestPoint is the base for the distance and crossing tests. Equality and hash both ignore
 * which end comes first.
 */
#include "utils/math/line_segment.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "framework/core/vector_ext.h"

namespace utils {

using engine::Vec2;
using engine::Vec3;
using framework::Vector2Ext::Cross;
using framework::Vector2Ext::SqrDistanceTo;

LineSegment::LineSegment(int index1, int index2, std::span<const Vec3> vertices, const engine::Mat4& localToWorldMatrix,
                         Vec2 normal, std::vector<float> heights)
    : Height(std::move(heights)), VertexIndex{index1, index2}, Normal(engine::Normalized(normal)) {
    for (std::size_t end = 0; end < Vertices.size(); ++end) {
        const auto index = static_cast<std::size_t>(VertexIndex[end]);
        // A negative index becomes a huge unsigned value in the cast above, so this one comparison
        // rejects it too.
        if (index >= vertices.size()) {
            throw std::out_of_range("The mesh has no such vertex.");
        }
        // With w = 0 the matrix's translation column is multiplied away.
        Vertices[end] = Vec3(localToWorldMatrix * engine::Vec4(vertices[index], 0.0f));
    }
    SetEnds(framework::Vector3Ext::ToVector2XZ(Vertices[0]), framework::Vector3Ext::ToVector2XZ(Vertices[1]));
}

LineSegment::LineSegment(Vec2 vertice1, Vec2 vertice2, std::vector<float> heights) : Height(std::move(heights)) {
    SetEnds(vertice1, vertice2);
}

void LineSegment::SetEnds(Vec2 start, Vec2 end) {
    Vertices2D = {start, end};
    _vertex2D = end - start;
    Length = glm::length(_vertex2D);
    Unit2d = _vertex2D / Length;
}

// Projects the point onto the edge and measures the distance from the start. For (0, 0)-(4, 0) and
// the point (3, 2) that is 12 / 4 = 3, giving (3, 0); the point (6, 1) gives 6, past the length,
// so the end is returned. The early return also keeps a zero length out of the division.
Vec2 LineSegment::ClosestPoint(Vec2 point, float precision) const {
    if (Length <= precision) {
        return Vertices2D[0];
    }
    const float along = glm::dot(point - Vertices2D[0], _vertex2D) / Length;
    if (along < 0.0f) {
        return Vertices2D[0];
    }
    return along > Length ? Vertices2D[1] : Vertices2D[0] + Unit2d * along;
}

float LineSegment::SqrDistanceToClosestPoint(Vec2 pos, float precision) const {
    return SqrDistanceTo(pos, ClosestPoint(pos, precision));
}

bool LineSegment::IsPointOnSegment(Vec2 checkPoint, float precision) const {
    const auto [start, end] = Vertices2D;
    const Vec2 low = glm::min(start, end) - precision;
    const Vec2 high = glm::max(start, end) + precision;
    // The line equation below runs on past both ends, so this box, widened by the precision, is
    // what limits the match to the segment.
    if (checkPoint.x < low.x || checkPoint.x > high.x || checkPoint.y < low.y || checkPoint.y > high.y) {
        return false;
    }
    // A near-vertical edge has no usable slope; lying within its box is enough.
    if (std::abs(_vertex2D.x) <= precision) {
        return true;
    }
    // The tolerance is measured along y, not at right angles to the edge.
    return std::abs(checkPoint.y - start.y - _vertex2D.y / _vertex2D.x * (checkPoint.x - start.x)) <= precision;
}

bool LineSegment::AreOnSameSide(Vec2 point1, Vec2 point2) const {
    return (Cross(point1 - Vertices2D[0], _vertex2D) < 0.0f) == (Cross(point2 - Vertices2D[0], _vertex2D) < 0.0f);
}

// The dot product is negative when start and end lie on opposite sides of the nearest point. Over
// the edge (-1, 0)-(1, 0), a move from (0, 1) to (0, -1) gives -1 and crosses; one that stops at
// (0, 0.5) gives 0.5 and does not. A move that starts on the edge gives 0, so it does not count.
bool LineSegment::CrossSegment(Vec2 startPos, Vec2 endPos) const {
    constexpr float kPrecision = 1e-5f;
    const Vec2 nearest = ClosestPoint(startPos, kPrecision);
    return glm::dot(nearest - startPos, nearest - endPos) < 0.0f;
}

bool LineSegment::UseSameVerticesIndex(const LineSegment& x, const LineSegment& y) {
    return x.VertexIndex == y.VertexIndex || x.VertexIndex == std::array{y.VertexIndex[1], y.VertexIndex[0]};
}

bool LineSegment::operator==(const LineSegment& other) const {
    constexpr float kSamePointSqrDistance = 1e-10f;
    const auto meet = [&](std::size_t end, std::size_t otherEnd) {
        return SqrDistanceTo(Vertices2D[end], other.Vertices2D[otherEnd]) < kSamePointSqrDistance;
    };
    return (meet(0, 0) && meet(1, 1)) || (meet(0, 1) && meet(1, 0));
}

std::size_t LineSegment::GetHashCode() const {
    // The shift keeps x and y from being interchangeable, while the XOR of both ends below gives a
    // reversed segment the same hash.
    const auto hash = [](Vec2 point) { return std::hash<float>{}(point.x) ^ (std::hash<float>{}(point.y) << 2); };
    return hash(Vertices2D[0]) ^ hash(Vertices2D[1]);
}

std::string LineSegment::ToString() const {
    return fmt::format("LineSegment [({0:.1f}, {1:.1f})] [({2:.1f}, {3:.1f})]", Vertices2D[0].x, Vertices2D[0].y,
                       Vertices2D[1].x, Vertices2D[1].y);
}

}  // namespace utils

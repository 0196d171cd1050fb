#pragma once

#include <vector>

#include "bake/common/mesh_builder.h"
#include "bake/parks/park_plan.h"

namespace bake {

enum class ParkZone { LeftField, BattersEye, RightField, Foul };

/// A corner of the wall. The stretch from it to the next post is in `zone`.
struct WallPost {
    Vec2 point;
    float height = 0;
    ParkZone zone = ParkZone::Foul;
    bool isDugout = false;
};

/// A slice of everything behind the wall: along one stretch of it, or a wedge behind a corner.
struct Section {
    /// `across` runs from 0 on the left to 1 on the right, as seen from the field.
    Vec3 At(float across, float depth, float height) const;
    float WidthAt(float depth) const;
    /// The face from one point of a (depth, height) profile to the next. A rising one looks at the field.
    MeshData Band(Vec2 from, Vec2 to, float left = 0.0f, float right = 1.0f) const;
    bool IsWedge() const { return ends[0] == ends[1]; }

    Vec2 ends[2];
    Vec2 outward[2];
    float wallHeights[2] = {};
    ParkZone zone = ParkZone::Foul;
    bool isDugout = false;
};

/// The closed line of the wall, from which the drawn wall, its collider, the track and the stands all derive. It
/// starts at the left pole and runs to the right as seen from the field.
struct WallRing {
    explicit WallRing(const ParkPlan& plan);

    std::vector<WallPost> posts;
    std::vector<Section> sections;
};

/// The stretches of wall between the two poles.
inline constexpr int kOutfieldStretches = 24;

inline Vec3 OnGround(Vec2 point, float height = 0.0f) {
    return {point.x, height, point.y};
}

/// The point so far from the plate, so many degrees to the right of centre field.
Vec2 AtBearing(float degrees, float distance);

}  // namespace bake

/*
 * Lays out the closed line of a park's wall as posts, then cuts what lies behind it into sections.
 * The plate is the origin, with the left foul line along +y and the right one along +x.
 * `LayOutPosts` goes from the left pole over the outfield, down the first-base side, round the
 * backstop and up the third-base side, and the last post joins the first. The posts must be
 * complete before the sections are cut, as a section's edges depend on the stretches before and
 * after it. At a gentle turn neighbouring sections share an edge; at a sharp one a fan of wedges
 * fills the gap.
 */
#include "bake/parks/wall_ring.h"

#include <algorithm>

namespace bake {
namespace {

// The outfield has four walls of equal angle, so `kOutfieldStretches` must divide by 4: 24
// stretches give 6 for each wall.
constexpr int kStretchesPerWall = kOutfieldStretches / 4;
constexpr float kFoulWallHeight = 2.0f;
// Both the radius of the backstop's arc and the distance of the side walls from the foul lines,
// which is why the arc meets them without a step.
constexpr float kBackstopDistance = 17.0f;
constexpr float kFoulGroundAtPole = 3.0f;
/// Along the lines the wall is straight up to here, with the dugouts in it.
constexpr float kSideWallEnd = 36.0f;
// `FirstBaseSide` sets posts at both ends of the dugout and at its middle, so a stretch is either
// wholly dugout or not at all.
constexpr float kDugoutStart = 9.0f;
constexpr float kDugoutEnd = 27.0f;
// Serves twice: a turn above this is sharp and gets wedges, and no wedge is wider than this.
constexpr float kWidestWedgeDegrees = 18.0f;

float FenceBearing(float stretch) {
    return -45.0f + 90.0f * stretch / kOutfieldStretches;
}

// The plan gives five distances, at bearings -45, -22.5, 0, 22.5 and 45. The cap of 3 lets the
// last post belong to the last wall: stretch 24 gives wall 3 and t = (24 - 18) / 6 = 1.
Vec2 FencePoint(const ParkPlan& plan, int stretch) {
    const int wall = std::min(stretch / kStretchesPerWall, 3);
    const float t = static_cast<float>(stretch - wall * kStretchesPerWall) / kStretchesPerWall;
    const std::array<float, 5>& fence = plan.fence;
    if (plan.angled) {
        const auto corner = [&fence](int i) {
            return AtBearing(FenceBearing(static_cast<float>(i * kStretchesPerWall)), fence[i]);
        };
        return engine::Lerp(corner(wall), corner(wall + 1), t);
    }
    // Change of distance per wall at corner i, from its neighbours on both sides, or from one side
    // at the poles. Both walls that meet at a corner use the same value, so the curve has no kink
    // there.
    const auto slope = [&fence](int i) {
        const int before = std::max(i - 1, 0);
        const int after = std::min(i + 1, 4);
        return (fence[after] - fence[before]) / static_cast<float>(after - before);
    };
    // The second term is zero at t = 0 and t = 1, so the fence still passes through the planned
    // distances; in between it bends the curve to leave and arrive at the slopes above.
    const float distance = engine::SmoothStep(fence[wall], fence[wall + 1], t) +
                           t * (1 - t) * (slope(wall) * (1 - t) - slope(wall + 1) * t);
    return AtBearing(FenceBearing(static_cast<float>(stretch)), distance);
}

// With 24 stretches, 0 to 9 are left field, 10 to 13 the batter's eye and the rest right field.
// The post at the right pole, 24, also counts as right field, and with it the short stretch to the
// foul corner.
ParkZone OutfieldZone(int stretch) {
    constexpr int kEyeHalfWidth = 2;
    if (stretch < kOutfieldStretches / 2 - kEyeHalfWidth) {
        return ParkZone::LeftField;
    }
    return stretch < kOutfieldStretches / 2 + kEyeHalfWidth ? ParkZone::BattersEye : ParkZone::RightField;
}

/// The posts from the right pole's corner to the start of the backstop.
std::vector<WallPost> FirstBaseSide(float poleDistance, float heightAtPole) {
    constexpr int kTaperStretches = 7;
    std::vector<WallPost> posts;
    for (int i = 0; i < kTaperStretches; ++i) {
        const Vec2 point = engine::Lerp(Vec2(poleDistance, -kFoulGroundAtPole), Vec2(kSideWallEnd, -kBackstopDistance),
                                        static_cast<float>(i) / kTaperStretches);
        posts.push_back({point, i == 0 ? heightAtPole : kFoulWallHeight});
    }
    // The first of these is the end of the taper, which the loop above stops short of so that the
    // post isn't doubled.
    for (const float x : {kSideWallEnd, kDugoutEnd, (kDugoutStart + kDugoutEnd) / 2, kDugoutStart, 0.0f}) {
        posts.push_back({{x, -kBackstopDistance}, kFoulWallHeight});
    }
    return posts;
}

std::vector<WallPost> LayOutPosts(const ParkPlan& plan) {
    std::vector<WallPost> posts;
    for (int i = 0; i <= kOutfieldStretches; ++i) {
        // A post between two walls takes the higher of them: post 6 compares heights 1 and 0. At
        // the poles both indices name the same wall.
        const float height = std::max(plan.heights[std::min(i / kStretchesPerWall, 3)],
                                      plan.heights[std::max(i - 1, 0) / kStretchesPerWall]);
        posts.push_back({FencePoint(plan, i), height, OutfieldZone(i)});
    }
    std::ranges::copy(FirstBaseSide(plan.fence[4], plan.heights[3]), std::back_inserter(posts));
    constexpr int kBackstopStretches = 6;
    // Runs from 1 to 5 because bearings 135 and 225 are (0, -17) and (-17, 0), the end posts of
    // the two side walls. A second post there would make a stretch of no length, which has no
    // direction.
    for (int i = 1; i < kBackstopStretches; ++i) {
        const float bearing = 135.0f + 90.0f * static_cast<float>(i) / kBackstopStretches;
        posts.push_back({AtBearing(bearing, kBackstopDistance), kFoulWallHeight});
    }
    const std::vector<WallPost> mirrored = FirstBaseSide(plan.fence[0], plan.heights[0]);
    // Swapping x and y mirrors a point in the line through centre field. That also reverses the
    // direction of travel, hence the walk from back to front.
    for (auto post = mirrored.rbegin(); post != mirrored.rend(); ++post) {
        posts.push_back({{post->point.y, post->point.x}, post->height});
    }
    // The closing stretch, from the last post to the left pole, matches the one past the right
    // pole, which is right field.
    posts.back().zone = ParkZone::LeftField;

    for (size_t i = 0; i + 1 < posts.size(); ++i) {
        const Vec2 middle = (posts[i].point + posts[i + 1].point) * 0.5f;
        // One of the two coordinates runs along the foul line on either side, and the other is
        // negative there. Middles at 22.5 and 13.5 are dugout, 31.5 and 4.5 are not.
        const float along = std::max(middle.x, middle.y);
        posts[i].isDugout = posts[i].zone == ParkZone::Foul && along > kDugoutStart && along < kDugoutEnd;
    }
    return posts;
}

// Turns the stretch's direction by a quarter towards the side away from the field, which holds
// only while the posts run from left to right. Indices wrap, so callers may pass the count or
// more.
Vec2 OutwardOf(const std::vector<WallPost>& posts, size_t stretch) {
    const Vec2 along =
        engine::Normalized(posts[(stretch + 1) % posts.size()].point - posts[stretch % posts.size()].point);
    return {-along.y, along.x};
}

}  // namespace

Vec2 AtBearing(float degrees, float distance) {
    // The 45 degrees shift the left foul line to angle 0: bearing -45 gives (0, distance) and 45
    // gives (distance, 0).
    const float radians = (45.0f + degrees) * engine::kDegToRad;
    return Vec2(std::sin(radians), std::cos(radians)) * distance;
}

// `across` isn't clamped, so values outside 0 to 1 carry on past the ends, and a negative depth
// lies in front of the wall.
Vec3 Section::At(float across, float depth, float height) const {
    return OnGround(engine::LerpUnclamped(ends[0] + outward[0] * depth, ends[1] + outward[1] * depth, across), height);
}

// Zero at depth 0 for a wedge, whose ends coincide, and growing with depth.
float Section::WidthAt(float depth) const {
    return engine::Distance(At(0, depth, 0), At(1, depth, 0));
}

MeshData Section::Band(Vec2 from, Vec2 to, float left, float right) const {
    return Quad(At(left, from.x, from.y), At(left, to.x, to.y), At(right, to.x, to.y), At(right, from.x, from.y));
}

WallRing::WallRing(const ParkPlan& plan) : posts(LayOutPosts(plan)) {
    const size_t count = posts.size();
    // Adding `count - 1` rather than subtracting 1 keeps the unsigned index from wrapping below
    // zero at post 0.
    const auto isSharp = [&](size_t post) {
        return engine::Angle(OutwardOf(posts, post + count - 1), OutwardOf(posts, post)) > kWidestWedgeDegrees;
    };
    // The direction halfway between the two stretches. It has length 1, so at the sharpest turn
    // without wedges, 18 degrees, a depth of 10 lies 10 * cos(9°), about 9.88, behind the wall.
    const auto mitre = [&](size_t post) {
        return engine::Normalized(OutwardOf(posts, post + count - 1) + OutwardOf(posts, post));
    };
    for (size_t i = 0; i < count; ++i) {
        const WallPost& post = posts[i];
        const WallPost& next = posts[(i + 1) % count];
        const Vec2 outward = OutwardOf(posts, i);
        sections.push_back({{post.point, next.point},
                            {isSharp(i) ? outward : mitre(i), isSharp(i + 1) ? outward : mitre(i + 1)},
                            {post.height, next.height},
                            post.zone,
                            post.isDugout});
        if (!isSharp(i + 1)) {
            continue;
        }
        const Vec2 nextOutward = OutwardOf(posts, i + 1);
        // Rounding up keeps each wedge within the limit: a turn of 45 degrees gives 3 wedges of
        // 15. The first starts at this section's edge and the last ends at the next one's.
        const int wedges = engine::CeilToInt(engine::Angle(outward, nextOutward) / kWidestWedgeDegrees);
        const auto turned = [&](int wedge) {
            const float t = static_cast<float>(wedge) / static_cast<float>(wedges);
            const Vec3 direction = engine::Slerp(OnGround(outward), OnGround(nextOutward), t);
            return Vec2(direction.x, direction.z);
        };
        for (int wedge = 0; wedge < wedges; ++wedge) {
            sections.push_back({{next.point, next.point},
                                {turned(wedge), turned(wedge + 1)},
                                {next.height, next.height},
                                post.zone == ParkZone::Foul ? next.zone : post.zone});
        }
    }
}

}  // namespace bake

/*
 * Decides whether a moving ball met a moving bat, working in two dimensions on the ground plane.
 * IsBallHit first looks for a crossing of the ball's path with the bat as it stands now, then for
 * a ball that lay in the area between the bat's two positions. Besides the yes or no, it reports
 * through ballBatContact how the two met.
 */
#include "game/ball/hit/hit_quality_calculator.h"

#include <cmath>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/vector_ext.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/hit_constants.h"
#include "utils/math/vector_tools.h"

namespace game {

namespace {

bool IsInSweptTriangle(engine::Vec2 pos, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    // A bat that turns about its handle sweeps one triangle of no area, and every point would pass the side tests of
    // a triangle whose corners lie on one line. The bat's own line is what the crossing test is for.
    constexpr float kNoArea = 1e-6f;
    // The cross product is twice the triangle's area, signed by the order of the corners, so only
    // its size is compared.
    return std::abs(framework::Vector2Ext::Cross(b - a, c - a)) > kNoArea &&
           utils::VectorTools::PointInTriangle(pos, a, b, c);
}

}  // namespace

ENGINE_TYPE(HitQualityCalculator, engine::Component) {
    ENGINE_FIELD(_hitConstants);
}

bool HitQualityCalculator::IsBallHit(engine::Vec2 ballPosition, engine::Vec2 ballLastPosition, BatSegment bat,
                                     BatSegment previousBat, BallBatContact& ballBatContact) {
    constexpr float kParallelTolerance = 0.001f;

    const auto crosses = [&](BatSegment segment) {
        engine::Vec2 point(0.0f);
        return utils::VectorTools::LineSegmentsIntersect(ballPosition, ballLastPosition, segment.begin, segment.end,
                                                         point);
    };
    // Set before the tests, so a miss never leaves the caller's earlier value standing.
    ballBatContact = BallBatContact::None;
    // A ball at rest has no path to cross the bat with and goes on to the area tests.
    if (ballPosition != ballLastPosition && crosses(bat)) {
        ballBatContact =
            crosses(previousBat) ? BallBatContact::OverlapsCurrentAndLast : BallBatContact::OverlapsCurrent;
        return true;
    }
    // The dot product is the cosine of the bat's turn, and 0.001 short of 1 is about 2.6 degrees.
    // For a smaller turn the failed crossing test is the final answer.
    if (1.0f - std::abs(engine::Dot(engine::Normalized(bat.Vector()), engine::Normalized(previousBat.Vector()))) <=
        kParallelTolerance) {
        return false;
    }

    // Both ends of the ball's step are needed to name the contact: both inside is InBetween, only
    // the new one OverlapsCurrent, only the old one OverlapsLast.
    const bool sweepsCurrent = IsPositionHit(ballPosition, bat, previousBat);
    const bool sweepsLast = IsPositionHit(ballLastPosition, bat, previousBat);
    if (sweepsCurrent) {
        ballBatContact = sweepsLast ? BallBatContact::InBetween : BallBatContact::OverlapsCurrent;
    } else if (sweepsLast) {
        ballBatContact = BallBatContact::OverlapsLast;
    }
    return sweepsCurrent || sweepsLast;
}

// The four bat ends form a quadrilateral, cut from bat.end to previousBat.begin into two
// triangles. With a fixed handle the first has no area and the second covers the whole sweep.
bool HitQualityCalculator::IsPositionHit(engine::Vec2 pos, BatSegment bat, BatSegment previousBat) {
    return IsInSweptTriangle(pos, bat.begin, bat.end, previousBat.begin) ||
           IsInSweptTriangle(pos, previousBat.begin, previousBat.end, bat.end);
}

}  // namespace game

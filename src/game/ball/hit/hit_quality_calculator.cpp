#include "game/ball/hit/hit_quality_calculator.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/scene/component.h"
#include "game/ball/ball_enums.h"
#include "game/ball/hit/hit_constants.h"
#include "utils/math/vector_tools.h"

namespace game {

ENGINE_TYPE(HitQualityCalculator, engine::Component) {
    type.Field("_hitConstants", &HitQualityCalculator::_hitConstants);
}

bool HitQualityCalculator::IsBallHit(engine::Vec2 ballPosition, engine::Vec2 ballLastPosition, BatSegment bat,
                                     BatSegment previousBat, BallBatContact& ballBatContact) {
    constexpr float kParallelTolerance = 0.001f;

    const auto crosses = [&](BatSegment segment) {
        engine::Vec2 point(0.0f);
        return utils::VectorTools::LineSegmentsIntersect(ballPosition, ballLastPosition, segment.begin, segment.end,
                                                         point);
    };
    ballBatContact = BallBatContact::None;
    if (ballPosition != ballLastPosition && crosses(bat)) {
        ballBatContact =
            crosses(previousBat) ? BallBatContact::OverlapsCurrentAndLast : BallBatContact::OverlapsCurrent;
        return true;
    }
    if (1.0f - std::abs(engine::Dot(engine::Normalized(bat.Vector()), engine::Normalized(previousBat.Vector()))) <=
        kParallelTolerance) {
        return false;
    }

    const bool sweepsCurrent = IsPositionHit(ballPosition, bat, previousBat);
    const bool sweepsLast = IsPositionHit(ballLastPosition, bat, previousBat);
    if (sweepsCurrent) {
        ballBatContact = sweepsLast ? BallBatContact::InBetween : BallBatContact::OverlapsCurrent;
    } else if (sweepsLast) {
        ballBatContact = BallBatContact::OverlapsLast;
    }
    return sweepsCurrent || sweepsLast;
}

bool HitQualityCalculator::IsPositionHit(engine::Vec2 pos, BatSegment bat, BatSegment previousBat) {
    return utils::VectorTools::PointInTriangle(pos, bat.begin, bat.end, previousBat.begin) ||
           utils::VectorTools::PointInTriangle(pos, previousBat.begin, previousBat.end, bat.end);
}

}  // namespace game

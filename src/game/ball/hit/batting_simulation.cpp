/*
 * Works out where a moving ball meets a bat that turns between two positions, using plain geometry
 * on segments in the ground plane. GetRange cuts the swept wedge down to the part around the ball,
 * with GetSegmentFromPoint supplying bat positions that aim at a given ball point;
 * GetRandomSegment can then pick one bat between two such bounds. The functions here keep no
 * state, and where lines do not cross they fall back to a fixed result instead of failing.
 */
#include "game/ball/hit/batting_simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/core/vector_ext.h"
#include "utils/math/vector_tools.h"

namespace game {

engine::Vec2 BattingSimulation::GetBallTrajectoryStartPosition(engine::Vec2 ballPosition, engine::Vec2 velocity,
                                                               BatSegment bat) {
    engine::Vec2 crossing(0.0f);
    float alongBall = 0.0f;
    float alongBat = 0.0f;
    if (!utils::VectorTools::LinesIntersect(ballPosition, velocity, bat.begin, bat.Vector(), crossing, alongBall,
                                            alongBat)) {
        return engine::Vec2(0.0f);
    }
    return engine::Lerp(bat.begin, bat.end, alongBat);
}

std::pair<BatSegment, BatSegment> BattingSimulation::GetRange(BallBatContact contact, engine::Vec2 ballPosition,
                                                              engine::Vec2 ballLastPosition, BatSegment bat,
                                                              BatSegment previousBat) {
    switch (contact) {
        case BallBatContact::OverlapsCurrent:
            // The ball is in the wedge now: the bat met it on its way from there to where it stands.
            return {GetSegmentFromPoint(previousBat, bat, ballPosition), bat};
        case BallBatContact::OverlapsLast:
            return {previousBat, GetSegmentFromPoint(previousBat, bat, ballLastPosition)};
        case BallBatContact::InBetween:
            return {GetSegmentFromPoint(previousBat, bat, ballLastPosition),
                    GetSegmentFromPoint(previousBat, bat, ballPosition)};
        case BallBatContact::OverlapsCurrentAndLast:
        case BallBatContact::None:
            break;
    }
    // Without a single side to cut, the whole swept wedge is the range.
    return {previousBat, bat};
}

BatSegment BattingSimulation::GetSegmentFromPoint(BatSegment segment, BatSegment other, engine::Vec2 point) {
    engine::Vec2 pivot(0.0f);
    float alongSegment = 0.0f;
    float alongOther = 0.0f;
    if (!utils::VectorTools::LinesIntersect(segment.begin, segment.Vector(), other.begin, other.Vector(), pivot,
                                            alongSegment, alongOther)) {
        return segment;
    }
    const engine::Vec2 toPoint = point - pivot;
    // The cross and dot products give a signed angle without normalising either vector, so the
    // segment turns the short way towards the point, clockwise or anticlockwise.
    const float turn =
        std::atan2(framework::Vector2Ext::Cross(segment.Vector(), toPoint), engine::Dot(segment.Vector(), toPoint));
    return {pivot + framework::Vector2Ext::RotateRadians(segment.begin - pivot, turn),
            pivot + framework::Vector2Ext::RotateRadians(segment.end - pivot, turn)};
}

BatSegment BattingSimulation::GetRandomSegment(BatSegment first, BatSegment second, engine::RandomStream& random) {
    // The fraction is drawn before the length; swapping the two draws would change the results for
    // a given stream. One fraction serves both ends, so the bat keeps a plausible slant.
    const float fraction = random.Value();
    const float firstLength = engine::Length(first.Vector());
    const float secondLength = engine::Length(second.Vector());
    const float length = random.Range(std::min(firstLength, secondLength), std::max(firstLength, secondLength));
    const engine::Vec2 begin = engine::Lerp(first.begin, second.begin, fraction);
    const engine::Vec2 end = engine::Lerp(first.end, second.end, fraction);
    return {begin, begin + engine::Normalized(end - begin) * length};
}

float BattingSimulation::AvoidCompletelyVerticalAngle(float radianVerticalAngle) {
    constexpr float kVertical = engine::kPi / 2.0f;
    constexpr float kMargin = 0.001f;

    // Negative within the margin means just short of vertical, positive just beyond. An angle of
    // 1.5705 is about 0.0003 short, so it becomes 1.5698; -1.5705 becomes -1.5698, as the sign is
    // put back at the end.
    const float pastVertical = std::abs(radianVerticalAngle) - kVertical;
    if (std::abs(pastVertical) > kMargin) {
        return radianVerticalAngle;
    }
    return (kVertical + kMargin * engine::Sign(pastVertical)) * engine::Sign(radianVerticalAngle);
}

}  // namespace game

/*
 * Judges whether a foul lands far enough beyond the wall to end the play early, and holds the play
 * until the given timers run out. The check stores the timers and the verdict, OnUpdate advances
 * the timers each frame, and ReadyToEndPlay reads both. The verdict stands until the next check or
 * ResetFlags. The geometry is flattened to one ground height, and the points found by the last
 * check are kept for the debug lines.
 */
#include "game/ball/field/extreme_foul_detector.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/component.h"
#include "framework/core/debug_ext.h"
#include "framework/core/vector_ext.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/ball/vozazezi.h"
#include "game/match/presentation.h"
#include "utils/misc/timers.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;

namespace {

constexpr float kWallSearchDistance = 800.0f;
constexpr int kFullTurnDegrees = 360;

}  // namespace

ENGINE_TYPE(ExtremeFoulDetector, engine::Component) {
    ENGINE_FIELD(_centerOfField);
    ENGINE_FIELD(_extremeDistanceThreshold);
    ENGINE_FIELD(_exclusionAngle);
    ENGINE_FIELD(_drawHitDebugging);
    ENGINE_FIELD(_drawExclusionAngle);
    ENGINE_FIELD(_drawRegionPreview);
    ENGINE_FIELD(_centerOfFieldToWallColor);
    ENGINE_FIELD(_thresholdIndicatorColor);
    ENGINE_FIELD(_offsetFromWallColor);
    ENGINE_FIELD(_exclusionAngleDebugColor);
    ENGINE_FIELD(_thresholdRegionColor);
}

void ExtremeFoulDetector::OnCreate() {
    // The probe runs horizontally from here, so its start must have the same height as the
    // flattened bounce point; otherwise the distance to the wall would include a difference in
    // height.
    _centerOfField.y = FenceUtils::kGroundPositionHeight;
}

void ExtremeFoulDetector::OnUpdate() {
    DrawDebugging();
    for (utils::ActionTimer& timer : _actionTimers) {
        timer.Execute(engine::Time::Delta());
    }
}

bool ExtremeFoulDetector::ReadyToEndPlay() const {
    // A play that is not an extreme foul is never held up, and an empty list of timers counts as
    // finished at once.
    return !_playIsExtremeFoul || std::ranges::all_of(_actionTimers, &utils::ActionTimer::IsFinished);
}

void ExtremeFoulDetector::CheckForExtremeFoulAndSetFlags(const Vozazezi& baseball,
                                                         std::vector<utils::ActionTimer> actionTimers) {
    // The timers of the previous hit are replaced whatever the verdict, but the new ones are
    // started only for an extreme foul.
    _actionTimers = std::move(actionTimers);
    _playIsExtremeFoul = IsExtremeFoul(baseball);
    if (_playIsExtremeFoul) {
        std::ranges::for_each(_actionTimers, &utils::ActionTimer::Start);
    }
}

bool ExtremeFoulDetector::IsExtremeFoul(const Vozazezi& baseball) {
    // Comes before the path is read, so the verdict in the tutorial does not depend on where the
    // ball goes. Past this point the ball must have a trajectory.
    if (Presentation::IsInBattingTutorial()) {
        return true;
    }

    // Cleared first, so that a foul ruled out before the probe does not draw the lines of an
    // earlier hit.
    _canDrawHitDebugging = false;
    const VozazeziTrajectory& path = *baseball.Trajectory();
    if (baseball.FoulTrigger() == eFoulTrigger::None || path.BounceInside()) {
        return false;
    }

    _firstBouncePoint = WithY(path.GetPosition(path.FirstBounceTime()), FenceUtils::kGroundPositionHeight);
    const engine::Vec3 straightAway = WithY(SimMathConstants::InFrontOfHomePlate, FenceUtils::kGroundPositionHeight);
    // The angle is measured at the origin and the exclusion is split over both sides: 60 excludes
    // bounces less than 30 degrees from straight ahead. With 0 nothing is excluded.
    if (engine::Angle(straightAway, _firstBouncePoint) < _exclusionAngle / 2.0f) {
        return false;
    }

    _canDrawHitDebugging = true;
    const auto wall =
        FenceUtils::CastFence(_centerOfField, ToVector2XZ(_firstBouncePoint - _centerOfField), kWallSearchDistance);
    if (!wall) {
        return false;
    }
    _wallIntersectionPoint = wall->point;
    // The wall point lies on the line from the centre to the bounce. With the wall 100 from the
    // centre and a threshold of 13, a bounce at 115 is extreme and one at 110 is not.
    return engine::Distance(_wallIntersectionPoint, _firstBouncePoint) > _extremeDistanceThreshold;
}

void ExtremeFoulDetector::DrawDebugging() const {
    if (_drawExclusionAngle) {
        for (const float turn : {-_exclusionAngle / 2.0f, _exclusionAngle / 2.0f}) {
            framework::DebugExt::DrawLine(
                engine::kZero,
                engine::AngleAxis(turn, engine::kUp) * SimMathConstants::InFrontOfHomePlate * kWallSearchDistance,
                _exclusionAngleDebugColor);
        }
    }
    // The flag sits in the loop's condition, so no ray is cast while the preview is off; when on,
    // it costs 360 casts a frame.
    for (int degrees = 0; _drawRegionPreview && degrees < kFullTurnDegrees; ++degrees) {
        const engine::Vec2 direction = framework::Vector2Ext::Rotate({1.0f, 0.0f}, static_cast<float>(degrees));
        if (const auto wall = FenceUtils::CastFence(_centerOfField, direction, kWallSearchDistance)) {
            framework::DebugExt::DrawLine(wall->point, wall->point + ToVector3XZ(direction) * _extremeDistanceThreshold,
                                          _thresholdRegionColor);
        }
    }
    if (_drawHitDebugging && _canDrawHitDebugging) {
        const engine::Vec3 outwards = engine::Normalized(_wallIntersectionPoint - _centerOfField);
        framework::DebugExt::DrawLine(_centerOfField, _wallIntersectionPoint, _centerOfFieldToWallColor);
        framework::DebugExt::DrawLine(_wallIntersectionPoint,
                                      _wallIntersectionPoint + outwards * _extremeDistanceThreshold,
                                      _thresholdIndicatorColor);
        framework::DebugExt::DrawLine(_firstBouncePoint, _wallIntersectionPoint, _offsetFromWallColor);
    }
}

}  // namespace game

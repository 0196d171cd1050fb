/*
 * Passes a controller's sideways acceleration on to the match's ball and holds the ground-plane
 * geometry that relates a place on the rubber to a target at the strike zone. The geometry is
 * static and reads the match's zone collider and the pitch tuning afresh on each call.
 */
#include "game/ball/pitch/ball_controller.h"

#include "engine/physics/collider.h"
#include "framework/core/vector_ext.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/ball/vozazezi.h"
#include "game/match/ball_game_model.h"
#include "utils/misc/constants.h"

namespace game {

using framework::Vector3Ext::ToVector2XZ;

namespace {

// The tuning holds the full width in inches: 17 gives 8.5 inches, or about 0.216 metres, to either
// side.
float HalfAimWidth() {
    return PitchCalculator::Instance()->PitchConstants()->PitcherAutoAimWidthInches() * 0.5f *
           utils::ConversionUtils::kInchToMeter;
}

}  // namespace

void BallController::Update(float deltaTime) {
    Match().Vozazezi()->SetLateralAcceleration(GetLateralAcceleration(deltaTime));
}

// Flattening drops the height without normalizing again, so a tilted zone gives a shorter vector.
engine::Vec2 BallController::ZoneRight(const BallGameModel& match) {
    return ToVector2XZ(match.StrikeZoneCollider()->GetNode().Right());
}

engine::Vec2 BallController::ZoneReferencePoint(const BallGameModel& match) {
    const engine::BoxCollider& zone = *match.StrikeZoneCollider();
    return ToVector2XZ(zone.Center() + zone.GetNode().Forward()) * zone.Size().z * 0.5f;
}

engine::Vec2 BallController::GetTargetForRubberRatio(const BallGameModel& match, float rubberRatio) {
    return ToVector2XZ(match.StrikeZoneCollider()->GetNode().Position()) +
           ZoneRight(match) * rubberRatio * HalfAimWidth();
}

// Only the part of the offset along the zone's right counts. With a half width of 0.216 metres,
// 0.1 metres gives about 0.46, while 0.3 would give 1.39 and is clamped to 1.
float BallController::GetBestRubberRatioForTarget(const BallGameModel& match, engine::Vec2 target) {
    return engine::Clamp(engine::Dot(target - ZoneReferencePoint(match), ZoneRight(match)) / HalfAimWidth(), -1.0f,
                         1.0f);
}

engine::Vec3 BallController::CalculatePitchDirection(const BallGameModel& match, engine::Vec3 target) {
    return engine::Normalized(target - match.Vozazezi()->GetPosition());
}

}  // namespace game

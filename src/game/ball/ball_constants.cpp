/*
 * Describes the ball's tuning values as an asset and applies some of them to a bounce. DampSpin
 * and Rebound change no state and return new vectors. The catch height queries take their answer
 * from the match's fielder constants, so those limits are not kept here.
 */
#include "game/ball/ball_constants.h"

#include <cmath>

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/match/ball_game_model.h"

namespace game {

ENGINE_TYPE(BallConstants, engine::Asset) {
    ENGINE_FIELD(_sideSpin);
    ENGINE_FIELD(_liftSpin);
    ENGINE_FIELD(_reverseSpin);
    ENGINE_FIELD(_bobbleMax);
    ENGINE_FIELD(_bobbleSpeedMax);
    ENGINE_FIELD(_bobbleRandomization);
    ENGINE_FIELD(_bobbleLipMax);
    ENGINE_FIELD(_bobbleSpeedLipMax);
    ENGINE_FIELD(_bobbleLipRandomization);
    ENGINE_FIELD(_bobbleReboundMax);
    ENGINE_FIELD(_bobbleSpeedReboundMax);
    ENGINE_FIELD(_bobbleReboundRandomization);
    ENGINE_FIELD(_bobbleIllusion);
    ENGINE_FIELD(_bobbleMinSpeed);
    ENGINE_FIELD(_bobbleMinHeight);
    ENGINE_FIELD(_grassLipSlowdown);
    ENGINE_FIELD(_bounceAddTopSpin);
    ENGINE_FIELD(_bounceReduceSideSpin);
    ENGINE_FIELD(_bounceIncidenceVRestitution);
    ENGINE_FIELD(_bounceIncidenceHRestitution);
    ENGINE_FIELD(_hRestitution);
    ENGINE_FIELD(_vRestitution);
    ENGINE_FIELD(_fenceRestitution);
    ENGINE_FIELD(_rollingMaxBounceCount);
    ENGINE_FIELD(_bounceCount);
    ENGINE_FIELD(_rollDeceleration);
    ENGINE_FIELD(_minRollSpeed);
    ENGINE_FIELD(_maxHeightScaleFactor);
    ENGINE_FIELD(_scalePerMeter);
    ENGINE_FIELD(_heightStartScale);
    ENGINE_FIELD(_hitSpeedFactor);
    ENGINE_FIELD(_normalSpinFactor);
    ENGINE_FIELD(_slowSpinFactor);
    ENGINE_FIELD(_circumference);
    ENGINE_FIELD(_fastGrounder);
    ENGINE_FIELD(_flyBallHeight);
    ENGINE_FIELD(_lowBallHeight);
    ENGINE_FIELD(_distanceActivateFlyBallFocus);
}

float BallConstants::GetMaxCatchHeight(const BallGameModel& match, eCatchZoneType catchZoneType) const {
    return match.FielderConstants()->GetMaxCatchHeight(catchZoneType);
}

float BallConstants::GetMinCatchHeight(const BallGameModel& match, eCatchZoneType catchZoneType) const {
    return match.FielderConstants()->GetMinCatchHeight(catchZoneType);
}

engine::Vec3 BallConstants::DampSpin(engine::Vec3 spin) const {
    const float keptSideSpin = 1.0f - _bounceReduceSideSpin;
    // The y part loses a share of its size whatever its sign, so it always shifts towards negative
    // for a positive _bounceAddTopSpin: at 0.1, 10 becomes 9 and -10 becomes -11.
    return {spin.x * keptSideSpin, spin.y - std::abs(spin.y) * _bounceAddTopSpin, spin.z * keptSideSpin};
}

engine::Vec3 BallConstants::Rebound(engine::Vec3 reflected, float hRestitution, float vRestitution) const {
    const float steepness = std::abs(engine::Normalized(reflected).y);
    // The flatter the path, the more vertical speed is kept. For (3, 4, 0) the steepness is 0.8,
    // so a vRestitution of 0.5 gives 1 - 0.8 * 0.5 = 0.6.
    const float byIncidence = 1.0f - steepness * (1.0f - vRestitution);
    // Blends the plain restitution with the one by incidence. In that example a weight of 0 keeps
    // 0.5, 1 keeps 0.6, and 0.5 keeps 0.55, which turns y from 4 into 2.2. The blend is unclamped,
    // so a weight outside 0 to 1 goes beyond both.
    const float kept = engine::LerpUnclamped(vRestitution, byIncidence, _bounceIncidenceVRestitution);
    return {reflected.x * hRestitution, reflected.y * kept, reflected.z * hRestitution};
}

}  // namespace game

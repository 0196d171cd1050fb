#include "game/ball/ball_constants.h"

#include <cmath>

#include "engine/assets/asset.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "game/ball/ball_enums.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_constants.h"
#include "game/match/ball_game_model.h"

namespace game {

ENGINE_TYPE(BallConstants, engine::Asset) {
    type.Field("_sideSpin", &BallConstants::_sideSpin);
    type.Field("_liftSpin", &BallConstants::_liftSpin);
    type.Field("_reverseSpin", &BallConstants::_reverseSpin);
    type.Field("_bobbleMax", &BallConstants::_bobbleMax);
    type.Field("_bobbleSpeedMax", &BallConstants::_bobbleSpeedMax);
    type.Field("_bobbleRandomization", &BallConstants::_bobbleRandomization);
    type.Field("_bobbleLipMax", &BallConstants::_bobbleLipMax);
    type.Field("_bobbleSpeedLipMax", &BallConstants::_bobbleSpeedLipMax);
    type.Field("_bobbleLipRandomization", &BallConstants::_bobbleLipRandomization);
    type.Field("_bobbleReboundMax", &BallConstants::_bobbleReboundMax);
    type.Field("_bobbleSpeedReboundMax", &BallConstants::_bobbleSpeedReboundMax);
    type.Field("_bobbleReboundRandomization", &BallConstants::_bobbleReboundRandomization);
    type.Field("_bobbleIllusion", &BallConstants::_bobbleIllusion);
    type.Field("_bobbleMinSpeed", &BallConstants::_bobbleMinSpeed);
    type.Field("_bobbleMinHeight", &BallConstants::_bobbleMinHeight);
    type.Field("_grassLipSlowdown", &BallConstants::_grassLipSlowdown);
    type.Field("_bounceAddTopSpin", &BallConstants::_bounceAddTopSpin);
    type.Field("_bounceReduceSideSpin", &BallConstants::_bounceReduceSideSpin);
    type.Field("_bounceIncidenceVRestitution", &BallConstants::_bounceIncidenceVRestitution);
    type.Field("_bounceIncidenceHRestitution", &BallConstants::_bounceIncidenceHRestitution);
    type.Field("_hRestitution", &BallConstants::_hRestitution);
    type.Field("_vRestitution", &BallConstants::_vRestitution);
    type.Field("_fenceRestitution", &BallConstants::_fenceRestitution);
    type.Field("_rollingMaxBounceCount", &BallConstants::_rollingMaxBounceCount);
    type.Field("_bounceCount", &BallConstants::_bounceCount);
    type.Field("_rollDeceleration", &BallConstants::_rollDeceleration);
    type.Field("_minRollSpeed", &BallConstants::_minRollSpeed);
    type.Field("_maxHeightScaleFactor", &BallConstants::_maxHeightScaleFactor);
    type.Field("_scalePerMeter", &BallConstants::_scalePerMeter);
    type.Field("_heightStartScale", &BallConstants::_heightStartScale);
    type.Field("_hitSpeedFactor", &BallConstants::_hitSpeedFactor);
    type.Field("_normalSpinFactor", &BallConstants::_normalSpinFactor);
    type.Field("_slowSpinFactor", &BallConstants::_slowSpinFactor);
    type.Field("_circumference", &BallConstants::_circumference);
    type.Field("_fastGrounder", &BallConstants::_fastGrounder);
    type.Field("_flyBallHeight", &BallConstants::_flyBallHeight);
    type.Field("_lowBallHeight", &BallConstants::_lowBallHeight);
    type.Field("_distanceActivateFlyBallFocus", &BallConstants::_distanceActivateFlyBallFocus);
}

float BallConstants::GetMaxCatchHeight(eCatchZoneType catchZoneType) const {
    return BallGameModel::Instance()->FielderConstants()->GetMaxCatchHeight(catchZoneType);
}

float BallConstants::GetMinCatchHeight(eCatchZoneType catchZoneType) const {
    return BallGameModel::Instance()->FielderConstants()->GetMinCatchHeight(catchZoneType);
}

engine::Vec3 BallConstants::DampSpin(engine::Vec3 spin) const {
    const float keptSideSpin = 1.0f - _bounceReduceSideSpin;
    return {spin.x * keptSideSpin, spin.y - std::abs(spin.y) * _bounceAddTopSpin, spin.z * keptSideSpin};
}

engine::Vec3 BallConstants::Rebound(engine::Vec3 reflected, float hRestitution, float vRestitution) const {
    const float steepness = std::abs(engine::Normalized(reflected).y);
    const float byIncidence = 1.0f - steepness * (1.0f - vRestitution);
    const float kept = engine::LerpUnclamped(vRestitution, byIncidence, _bounceIncidenceVRestitution);
    return {reflected.x * hRestitution, reflected.y * kept, reflected.z * hRestitution};
}

}  // namespace game

#include "game/animation/look_at/player_common.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(LookAtParameters) {
    type.Field("_lookAtGlobalWeight", &LookAtParameters::_lookAtGlobalWeight);
    type.Field("_lookAtBodyWeight", &LookAtParameters::_lookAtBodyWeight);
    type.Field("_lookAtHeadWeight", &LookAtParameters::_lookAtHeadWeight);
    type.Field("_lookAtEyeWeight", &LookAtParameters::_lookAtEyeWeight);
    type.Field("_lookAtRestraint", &LookAtParameters::_lookAtRestraint);
}

ENGINE_TYPE(PlayerCommon, engine::Component) {
    type.Field("Default", &PlayerCommon::Default);
    type.Field("FielderIdle", &PlayerCommon::FielderIdle);
    type.Field("FielderRunning", &PlayerCommon::FielderRunning);
    type.Field("RunnerRunning", &PlayerCommon::RunnerRunning);
    type.Field("_minHeadTrackDistSqr", &PlayerCommon::_minHeadTrackDistSqr);
    type.Field("_maxHeadTrackAngle", &PlayerCommon::_maxHeadTrackAngle);
    type.Field("_lookThreshold", &PlayerCommon::_lookThreshold);
    type.Field("_lookSpeed", &PlayerCommon::_lookSpeed);
    type.Field("_smoothTime", &PlayerCommon::_smoothTime);
}

LookAtParameters& PlayerCommon::CurrentParams() {
    switch (_current) {
        case eLookAtParameters::FielderIdle:
            return FielderIdle;
        case eLookAtParameters::FielderRunning:
            return FielderRunning;
        case eLookAtParameters::RunnerRunning:
            return RunnerRunning;
        default:
            return Default;
    }
}

}  // namespace game

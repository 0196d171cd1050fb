/*
 * Lists by name the fields of the head-tracking tuning and its weight sets. _current and
 * _headTrackLimit are left out, as SetLookAtParams chooses the first and HeadTrackLimit derives
 * the second from _maxHeadTrackAngle.
 */
#include "game/animation/look_at/player_common.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(LookAtParameters) {
    ENGINE_FIELD(_lookAtGlobalWeight);
    ENGINE_FIELD(_lookAtBodyWeight);
    ENGINE_FIELD(_lookAtHeadWeight);
    ENGINE_FIELD(_lookAtEyeWeight);
    ENGINE_FIELD(_lookAtRestraint);
}

ENGINE_TYPE(PlayerCommon, engine::Component) {
    ENGINE_FIELD(Default);
    ENGINE_FIELD(FielderIdle);
    ENGINE_FIELD(FielderRunning);
    ENGINE_FIELD(RunnerRunning);
    ENGINE_FIELD(_minHeadTrackDistSqr);
    ENGINE_FIELD(_maxHeadTrackAngle);
    ENGINE_FIELD(_lookThreshold);
    ENGINE_FIELD(_lookSpeed);
    ENGINE_FIELD(_smoothTime);
}

}  // namespace game

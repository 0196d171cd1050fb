/*
 * Binds nine tuning fields of the base-rounding asset to the string names under which the type
 * registry knows them.
 */
#include "game/running/base_rounding_context.h"

#include "engine/core/data/registry.h"

namespace game {

// Each string repeats its member's spelling, Curv and Curve alike. Renaming a member leaves the
// registered name as it was, so the two must be changed together.
ENGINE_TYPE(BaseRoundingContext, engine::Asset) {
    type.Field("_firstBaseCurvCtrlMag", &BaseRoundingContext::_firstBaseCurvCtrlMag);
    type.Field("_firstBaseCurveCtrlDist", &BaseRoundingContext::_firstBaseCurveCtrlDist);
    type.Field("_secondBaseCurveCtrlDist", &BaseRoundingContext::_secondBaseCurveCtrlDist);
    type.Field("_thirdBaseCurveCtrlDist", &BaseRoundingContext::_thirdBaseCurveCtrlDist);
    type.Field("_followingBaseCurvCtrlMag", &BaseRoundingContext::_followingBaseCurvCtrlMag);
    type.Field("_minDistToTakeDouble", &BaseRoundingContext::_minDistToTakeDouble);
    type.Field("_maxDistToTakeDouble", &BaseRoundingContext::_maxDistToTakeDouble);
    type.Field("_smoothingDistance", &BaseRoundingContext::_smoothingDistance);
    type.Field("_smoothingFactor", &BaseRoundingContext::_smoothingFactor);
}

}  // namespace game

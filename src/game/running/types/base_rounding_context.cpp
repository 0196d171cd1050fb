/*
 * Lists the rounding values as named fields, through which the asset's data replaces the defaults
 * in the header; a new tuning value needs a line here too.
 */
#include "game/running/types/base_rounding_context.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(BaseRoundingContext, engine::Asset) {
    ENGINE_FIELD(_firstBaseCurvCtrlMag);
    ENGINE_FIELD(_firstBaseCurveCtrlDist);
    ENGINE_FIELD(_secondBaseCurveCtrlDist);
    ENGINE_FIELD(_thirdBaseCurveCtrlDist);
    ENGINE_FIELD(_followingBaseCurvCtrlMag);
    ENGINE_FIELD(_minDistToTakeDouble);
    ENGINE_FIELD(_maxDistToTakeDouble);
    ENGINE_FIELD(_smoothingDistance);
    ENGINE_FIELD(_smoothingFactor);
}

}  // namespace game

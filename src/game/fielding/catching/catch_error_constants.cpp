#include "game/fielding/catching/catch_error_constants.h"

#include "engine/assets/asset.h"
#include "engine/core/data/registry.h"
#include "game/animation/clips/catch_enums.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"

namespace game {

ENGINE_TYPE(CatchErrorConstants, engine::Asset) {
    type.Field("_catchTypeGeneralStandingBarehandedErrorRate",
               &CatchErrorConstants::_catchTypeGeneralStandingBarehandedErrorRate);
    type.Field("_catchTypeGeneralRunningBarehandedErrorRate",
               &CatchErrorConstants::_catchTypeGeneralRunningBarehandedErrorRate);
    type.Field("_catchTypeStandingErrorRate", &CatchErrorConstants::_catchTypeStandingErrorRate);
    type.Field("_catchTypeReachingErrorRate", &CatchErrorConstants::_catchTypeReachingErrorRate);
    type.Field("_catchTypeJumpingErrorRate", &CatchErrorConstants::_catchTypeJumpingErrorRate);
    type.Field("_catchTypeDivingErrorRate", &CatchErrorConstants::_catchTypeDivingErrorRate);
    type.Field("_catchTypeDivingMissRate", &CatchErrorConstants::_catchTypeDivingMissRate);
    type.Field("_catchTypeStandingWallErrorRate", &CatchErrorConstants::_catchTypeStandingWallErrorRate);
    type.Field("_catchTypeReachingWallErrorRate", &CatchErrorConstants::_catchTypeReachingWallErrorRate);
    type.Field("_catchTypeJumpingWallErrorRate", &CatchErrorConstants::_catchTypeJumpingWallErrorRate);
}

float CatchErrorConstants::GetCatchTypeErrorChance(const Fielder& fielder, eCatchType catchType, bool isWall,
                                                   bool runningCatch, bool bareHanded) const {
    float rate = GetRate(catchType, isWall, runningCatch, bareHanded);
    if (fielder.HasDefensePositionPenalty()) {
        rate += rate * Tuning().ErrorRatePenalty();
    }
    return 1.0f - rate / 100.0f;
}

float CatchErrorConstants::GetRate(eCatchType catchType, bool isWall, bool runningCatch, bool bareHanded) const {
    switch (catchType) {
        case eCatchType::General:
            if (isWall) {
                return _catchTypeStandingWallErrorRate;
            }
            if (bareHanded) {
                return runningCatch ? _catchTypeGeneralRunningBarehandedErrorRate
                                    : _catchTypeGeneralStandingBarehandedErrorRate;
            }
            return _catchTypeStandingErrorRate;
        case eCatchType::Reaching:
            return isWall ? _catchTypeReachingWallErrorRate : _catchTypeReachingErrorRate;
        case eCatchType::Diving:
            return _catchTypeDivingErrorRate;
        case eCatchType::Jumping:
            return isWall ? _catchTypeJumpingWallErrorRate : _catchTypeJumpingErrorRate;
        default:
            return 0.0f;
    }
}

}  // namespace game

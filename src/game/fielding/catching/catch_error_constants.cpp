/*
 * Registers the fumble rates as asset fields and turns them into the chance that a catch is held.
 * One percentage is picked by the kind of catch and its circumstances, raised for a fielder with a
 * position penalty, then converted to a probability.
 */
#include "game/fielding/catching/catch_error_constants.h"

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/catch_enums.h"

namespace game {

ENGINE_TYPE(CatchErrorConstants, engine::Asset) {
    ENGINE_FIELD(_catchTypeGeneralStandingBarehandedErrorRate);
    ENGINE_FIELD(_catchTypeGeneralRunningBarehandedErrorRate);
    ENGINE_FIELD(_catchTypeStandingErrorRate);
    ENGINE_FIELD(_catchTypeReachingErrorRate);
    ENGINE_FIELD(_catchTypeJumpingErrorRate);
    ENGINE_FIELD(_catchTypeDivingErrorRate);
    ENGINE_FIELD(_catchTypeDivingMissRate);
    ENGINE_FIELD(_catchTypeStandingWallErrorRate);
    ENGINE_FIELD(_catchTypeReachingWallErrorRate);
    ENGINE_FIELD(_catchTypeJumpingWallErrorRate);
}

float CatchErrorConstants::GetCatchTypeErrorChance(const Fielder& fielder, eCatchType catchType, bool isWall,
                                                   bool runningCatch, bool bareHanded) const {
    float rate = GetRate(catchType, isWall, runningCatch, bareHanded);
    if (fielder.HasDefensePositionPenalty()) {
        rate += rate * Tuning(fielder.Match()).ErrorRatePenalty();
    }
    return 1.0f - rate / 100.0f;
}

// The wall is tested before the bare hand, so a General catch at a wall takes the wall rate either
// way. Running matters only to a bare-handed General catch.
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
        // The caller turns this 0 into a probability of 1, penalty or not.
        default:
            return 0.0f;
    }
}

}  // namespace game

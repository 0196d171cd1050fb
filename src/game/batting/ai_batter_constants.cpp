/*
 * Binds the tunable numbers of the AI batter to string names on an engine asset, and holds no
 * logic of its own.
 */
#include "game/batting/ai_batter_constants.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(AIBatterConstants, engine::Asset) {
    // The compiler checks the member pointer but not the string beside it, so a misspelt or
    // repeated name would still build. Change both together when a member is renamed.
    type.Field("_disableOffsets", &AIBatterConstants::_disableOffsets);
    type.Field("_contactSkillStandardDeviation", &AIBatterConstants::_contactSkillStandardDeviation);
    type.Field("_timingStandardDeviation", &AIBatterConstants::_timingStandardDeviation);
    type.Field("_buntAnimationTimeDelay", &AIBatterConstants::_buntAnimationTimeDelay);
    type.Field("_verticalMovementTimeDelay", &AIBatterConstants::_verticalMovementTimeDelay);
    type.Field("_verticalMovementNoVertMinPercent", &AIBatterConstants::_verticalMovementNoVertMinPercent);
    type.Field("_verticalMovementNoVertBaseMaxPercent", &AIBatterConstants::_verticalMovementNoVertBaseMaxPercent);
    type.Field("_verticalMovementDownwardDefaultMinPercent",
               &AIBatterConstants::_verticalMovementDownwardDefaultMinPercent);
    type.Field("_verticalMovementDownwardMaxPercent", &AIBatterConstants::_verticalMovementDownwardMaxPercent);
    type.Field("_verticalMovementAverageAngle", &AIBatterConstants::_verticalMovementAverageAngle);
    type.Field("_zProbabilityFactor", &AIBatterConstants::_zProbabilityFactor);
    type.Field("_zSwingDistance", &AIBatterConstants::_zSwingDistance);
    type.Field("_oSwingDistance", &AIBatterConstants::_oSwingDistance);
    type.Field("_outOfRangeSwingDistance", &AIBatterConstants::_outOfRangeSwingDistance);
    // AiBatterController uses a radius of this name twice: as the distance from the box center at
    // which the batter counts as strayed, and as the size of the circle his new spot is drawn
    // from. At 0, a batter off the center is sent exactly back to it.
    type.Field("_recenteringCircleRadius", &AIBatterConstants::_recenteringCircleRadius);
    type.Field("_batterSubstitutionFactor", &AIBatterConstants::_batterSubstitutionFactor);
    type.Field("_batterSubstitutionStaminaLimit", &AIBatterConstants::_batterSubstitutionStaminaLimit);
    type.Field("_batterSubstitutionAlumniChance", &AIBatterConstants::_batterSubstitutionAlumniChance);
}

}  // namespace game

/*
 * Registers the computer batter's tuning as an asset type, listing its private members so that the
 * asset's data can set them, while the class itself offers only getters.
 */
#include "game/batting/types/ai_batter_constants.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(AIBatterConstants, engine::Asset) {
    ENGINE_FIELD(_disableOffsets);
    ENGINE_FIELD(_contactSkillStandardDeviation);
    ENGINE_FIELD(_timingStandardDeviation);
    ENGINE_FIELD(_buntAnimationTimeDelay);
    ENGINE_FIELD(_verticalMovementTimeDelay);
    ENGINE_FIELD(_verticalMovementNoVertMinPercent);
    ENGINE_FIELD(_verticalMovementNoVertBaseMaxPercent);
    ENGINE_FIELD(_verticalMovementDownwardDefaultMinPercent);
    ENGINE_FIELD(_verticalMovementDownwardMaxPercent);
    ENGINE_FIELD(_verticalMovementAverageAngle);
    ENGINE_FIELD(_zProbabilityFactor);
    // These three distances bound neighbouring bands, narrowest first: with the defaults of 6, 15
    // and 36, a pitch 10 inches from the centre line lies outside the zone but is one to chase.
    ENGINE_FIELD(_zSwingDistance);
    ENGINE_FIELD(_oSwingDistance);
    ENGINE_FIELD(_outOfRangeSwingDistance);
    ENGINE_FIELD(_recenteringCircleRadius);
    ENGINE_FIELD(_batterSubstitutionFactor);
    ENGINE_FIELD(_batterSubstitutionStaminaLimit);
    ENGINE_FIELD(_batterSubstitutionAlumniChance);
}

}  // namespace game

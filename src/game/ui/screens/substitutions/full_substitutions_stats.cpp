/*
 * Registers FullSubstitutionsStats as an engine component together with its twelve label
 * references. Each name listed here has to match a member of the class, so renaming a label in the
 * header means changing it here too.
 */
#include "game/ui/screens/substitutions/full_substitutions_stats.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"

namespace game {

ENGINE_TYPE(FullSubstitutionsStats, engine::Component) {
    ENGINE_FIELD(_gamesPlayed);
    ENGINE_FIELD(_gamesPlayedPitcher);
    ENGINE_FIELD(_atBats);
    ENGINE_FIELD(_battingAverage);
    ENGINE_FIELD(_homeRuns);
    ENGINE_FIELD(_runsBattedIn);
    ENGINE_FIELD(_stolenBases);
    ENGINE_FIELD(_stamina);
    ENGINE_FIELD(_inningsPitched);
    ENGINE_FIELD(_earnedRunAverage);
    ENGINE_FIELD(_strikeOuts);
    ENGINE_FIELD(_walksHitsInningsPitched);
}

}  // namespace game

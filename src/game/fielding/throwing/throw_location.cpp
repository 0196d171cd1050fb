/*
 * Registers the throw location's fields and maps a base to the defensive position that takes
 * throws there.
 */
#include "game/fielding/throwing/throw_location.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "framework/scene/kelm_game_object.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

ENGINE_TYPE(ThrowLocation, framework::Kelm_GameObject) {
    ENGINE_FIELD(Type);
    ENGINE_FIELD(CoverageStartTime);
}

eDefensePosition ThrowLocationExtension::GetDefensePosition(eThrowLocation location, bool batterIsRightHanded) {
    switch (location) {
        case eThrowLocation::ke_FirstBase:
            return eDefensePosition::ke_FirstBase;
        case eThrowLocation::ke_SecondBase:
            // The batter's side decides who covers second: the second baseman for a right-hander,
            // the shortstop for a left-hander.
            return batterIsRightHanded ? eDefensePosition::ke_SecondBase : eDefensePosition::ke_Shortstop;
        case eThrowLocation::ke_ThirdBase:
            return eDefensePosition::ke_ThirdBase;
        case eThrowLocation::ke_HomePlate:
            return eDefensePosition::ke_Catcher;
        // Places that are not bases, such as the cutoff, have no fixed position.
        default:
            return eDefensePosition::ke_None;
    }
}

}  // namespace game

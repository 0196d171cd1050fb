/*
 * Registers the team and its number list under the names `TeamId` and `RetiredNumbers`.
 */
#include "game/data/teams/team_retired_numbers.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(TeamRetiredNumbers) {
    type.Field("TeamId", &TeamRetiredNumbers::_teamId);
    type.Field("RetiredNumbers", &TeamRetiredNumbers::_retiredNumbers);
}

}  // namespace game

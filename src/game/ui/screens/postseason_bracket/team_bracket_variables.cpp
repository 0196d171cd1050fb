/*
 * Registers a bracket cell's three references; PostSeasonView::FillGOWithTeamData tests each for
 * null before filling it, so a cell may lack some.
 */
#include "game/ui/screens/postseason_bracket/team_bracket_variables.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"

namespace game {

ENGINE_TYPE(TeamBracketVariables, engine::Component) {
    ENGINE_FIELD(logo);
    ENGINE_FIELD(teamName);
    ENGINE_FIELD(score);
}

}  // namespace game

#include "game/ui/screens/postseason_bracket/team_bracket_variables.h"

#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"

namespace game {

ENGINE_TYPE(TeamBracketVariables, engine::Component) {
    type.Field("logo", &TeamBracketVariables::logo);
    type.Field("teamName", &TeamBracketVariables::teamName);
    type.Field("score", &TeamBracketVariables::score);
}

}  // namespace game

/*
 * Turns a team side or a half of an inning into its localized text. Any other value gives the
 * fixed text NONE for a team, but an empty string for a half.
 */
#include "game/match/scoring/records/team_side.h"

#include <string>

#include "game/localization/ui_localization.h"

namespace game {

std::string TeamSideExt::ToLocalizedString(TeamSide side) {
    if (!IsValid(side)) {
        return "NONE";
    }
    return side == TeamSide::Home ? UILocalization::kTeamHome() : UILocalization::kTeamAway();
}

std::string InningSideExt::AsString(eInningSide side) {
    if (!IsValid(side)) {
        return {};
    }
    return side == eInningSide::Top ? UILocalization::kTop() : UILocalization::kBottom();
}

}  // namespace game

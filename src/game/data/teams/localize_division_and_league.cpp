/*
 * Picks one of six localized strings by a club's league first and its division second. Only
 * American is tested for, so any other league value, eLeague::None included, takes the National
 * names.
 */
#include "game/data/teams/localize_division_and_league.h"

#include "game/data/teams/vexa_team_info.h"
#include "game/localization/ui_localization.h"

namespace game::LocalizeDivisionAndLeague {

std::string GetLocalizedDivisionAndLeague(const VexaTeamInfo& userTeamInfo) {
    return userTeamInfo.League() == eLeague::American ? GetLocalizedAmericanDivision(userTeamInfo)
                                                      : GetLocalizedNationalDivision(userTeamInfo);
}

std::string GetLocalizedAmericanDivision(const VexaTeamInfo& userTeamInfo) {
    switch (userTeamInfo.Division()) {
        case eDivision::East:
            return UILocalization::kSeasonHubDivisionAlEast();
        case eDivision::Central:
            return UILocalization::kSeasonHubDivisionAlCentral();
        // Division None and AllStar land here as well as West: an American club with AllStar gets
        // the AL West string.
        default:
            return UILocalization::kSeasonHubDivisionAlWest();
    }
}

std::string GetLocalizedNationalDivision(const VexaTeamInfo& userTeamInfo) {
    switch (userTeamInfo.Division()) {
        case eDivision::East:
            return UILocalization::kSeasonHubDivisionNlEast();
        case eDivision::Central:
            return UILocalization::kSeasonHubDivisionNlCentral();
        default:
            return UILocalization::kSeasonHubDivisionNlWest();
    }
}

}  // namespace game::LocalizeDivisionAndLeague

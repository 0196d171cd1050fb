#pragma once

#include <string>
#include <vector>

#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"

namespace game {

/// One entry of a club's uniform menu.
struct UniformSelectionData {
    int Id = 0;
    eUniform Uniform{};
    std::string Label;
    /// Shown, but not to be chosen until it is unlocked.
    bool IsLocked = false;
};

/// The sets, orders, names and leagues of teams.
class eTeamExtension {
public:
    using Teams = std::vector<eTeam>;

    /// The clubs that players one and two are offered before they choose, and that stand in for a team that is not
    /// valid.
    static constexpr eTeam DefaultP1Team() { return eTeam::HRB; }
    static constexpr eTeam DefaultP2Team() { return eTeam::SOL; }

    static constexpr int ToInt(eTeam team) { return static_cast<int>(team); }
    static constexpr bool IsRegular(eTeam team) { return team > eTeam::None && team < eTeam::NormalTeamCount; }
    static constexpr bool IsValidNormal(eTeam team) { return IsRegular(team); }
    static constexpr bool IsAllStar(eTeam team) { return team == eTeam::AL_AllStar || team == eTeam::NL_AllStar; }
    static constexpr bool IsLegends(eTeam team) { return team >= eTeam::FirstLegendsTeam && team <= eTeam::Count; }
    /// A team that can take the field.
    static constexpr bool IsValid(eTeam team) {
        return IsRegular(team) || IsAllStar(team) || (IsLegends(team) && team != eTeam::Count);
    }

    static const Teams& GetAllTeams();
    static const Teams& GetAllNormalTeams();
    static const Teams& GetAllNormalTeamsPlusZarvo();

    // Ordered by name; these need the database.
    static const Teams& GetAllNormalTeamsOrdered();
    static const Teams& GetAllTeamsOrdered();
    static const Teams& GetAllNormalTeamsOrderedPlusZarvo();
    static void InitDictionaries();
    static int GetSortIndexFromTeam(eTeam team);
    static eTeam GetTeamFromSortIndex(int index);

    // The texts are empty for `None`.
    static std::string GetCodeName(eTeam team);
    static std::string GetTeamName(eTeam team);
    static std::string GetTeamLocation(eTeam team);
    static eTeam GetTeamFromCodeName(std::string_view code);
    static eTeam GetTeamFromUniform(eUniform uniform);
    static eTeam GetTeamFromUniform(eTeam, eUniform uniform) { return GetTeamFromUniform(uniform); }

    // A team that is not valid counts as player one's default team.
    static eLeague GetLeague(eTeam team);
    static eDivision GetDivision(eTeam team);
    static eTeam CorrespondingAllStar(eTeam team);
    static std::vector<UniformSelectionData> GetUniformMenuData(eTeam team);
};

/// The rules and members of a league.
class LeagueExt {
public:
    static constexpr bool IsValid(eLeague league) { return league == eLeague::American || league == eLeague::National; }
    static constexpr int ToInt(eLeague league) { return static_cast<int>(league); }
    static constexpr bool UsesDH(eLeague league) { return league == eLeague::American; }

    static std::vector<eTeam> GetLeagueTeams(eLeague league);
    static std::vector<eTeam> GetDivisionTeams(eLeague league, eDivision division);
};

}  // namespace game

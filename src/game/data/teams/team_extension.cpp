/*
 * Answers questions about teams from two sources: the built-in table of names, which needs no
 * database, and the team records of SimulationDataManager. The lists of teams are held as globals,
 * one set in enum order and one sorted by name, and the getters return references into them.
 * League, division and uniform queries go through InfoOrDefault, so they need the records, as does
 * everything ordered by name. The league lists are filtered afresh from the clubs at each call.
 */
#include "game/data/teams/team_extension.h"

#include <algorithm>
#include <array>

#include "engine/core/global.h"
#include "engine/core/text/unicode.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_names.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/localization/ui_localization.h"

namespace game {
namespace {

// Home and away take ids 0 and 1, so this id falls to the third alternate uniform.
constexpr int kRetroUniformMenuId = 4;

// Relies on the clubs holding the values from 0 to `kClubCount` - 1 in `eTeam`.
eTeamExtension::Teams ClubsByValue() {
    eTeamExtension::Teams clubs;
    for (int value = 0; value < kClubCount; ++value) {
        clubs.push_back(static_cast<eTeam>(value));
    }
    return clubs;
}

std::shared_ptr<VexaTeamInfo> InfoOrDefault(eTeam team) {
    return SimulationDataManager::Instance()->GetVexaTeamInfo(
        eTeamExtension::IsValid(team) ? team : eTeamExtension::DefaultP1Team());
}

/// The clubs in one order: alone, with the other teams that can play, and with the game's own team.
struct TeamLists {
    // Every list starts with the clubs in the given order, so a club has the same index in all
    // three.
    explicit TeamLists(const eTeamExtension::Teams& order) : clubs(order), all(order), clubsPlusZarvo(order) {
        all.insert(all.end(), {eTeam::AL_AllStar, eTeam::NL_AllStar, eTeam::AL_Legends, eTeam::NL_Legends,
                               eTeam::AL_Classics, eTeam::NL_Classics});
        clubsPlusZarvo.push_back(eTeam::Zarvo);
    }

    eTeamExtension::Teams clubs;
    eTeamExtension::Teams all;
    eTeamExtension::Teams clubsPlusZarvo;
};

eTeamExtension::Teams ClubsByName() {
    eTeamExtension::Teams clubs = ClubsByValue();
    // Clubs whose names compare equal keep their enum order, because the sort is stable.
    std::ranges::stable_sort(clubs, engine::TextLess(), [](eTeam club) { return InfoOrDefault(club)->Name(); });
    return clubs;
}

// The two orders are separate types because engine::Global is asked for by type; a single type
// could not tell them apart.
struct TeamListsByValue : TeamLists {
    TeamListsByValue() : TeamLists(ClubsByValue()) {}
};

struct TeamListsByName : TeamLists {
    TeamListsByName() : TeamLists(ClubsByName()) {}
};

}  // namespace

const eTeamExtension::Teams& eTeamExtension::GetAllTeams() {
    return engine::Global<TeamListsByValue>().all;
}

const eTeamExtension::Teams& eTeamExtension::GetAllNormalTeams() {
    return engine::Global<TeamListsByValue>().clubs;
}

const eTeamExtension::Teams& eTeamExtension::GetAllNormalTeamsPlusZarvo() {
    return engine::Global<TeamListsByValue>().clubsPlusZarvo;
}

const eTeamExtension::Teams& eTeamExtension::GetAllNormalTeamsOrdered() {
    return engine::Global<TeamListsByName>().clubs;
}

const eTeamExtension::Teams& eTeamExtension::GetAllTeamsOrdered() {
    return engine::Global<TeamListsByName>().all;
}

const eTeamExtension::Teams& eTeamExtension::GetAllNormalTeamsOrderedPlusZarvo() {
    return engine::Global<TeamListsByName>().clubsPlusZarvo;
}

// Asks for the name-ordered lists and drops the result, so the team records must be there by this
// call.
void eTeamExtension::InitDictionaries() {
    engine::Global<TeamListsByName>();
}

// The index counts from 0 among the clubs sorted by name; all-star, legends and other teams
// outside the regular range give -1.
int eTeamExtension::GetSortIndexFromTeam(eTeam team) {
    const Teams& clubs = GetAllNormalTeamsOrdered();
    return IsRegular(team) ? static_cast<int>(std::ranges::find(clubs, team) - clubs.begin()) : -1;
}

// Undoes GetSortIndexFromTeam; -1 and `kClubCount` both fall outside the range and give `None`.
eTeam eTeamExtension::GetTeamFromSortIndex(int index) {
    return index >= 0 && index < kClubCount ? GetAllNormalTeamsOrdered()[index] : eTeam::None;
}

std::string eTeamExtension::GetCodeName(eTeam team) {
    if (team == eTeam::None) {
        return "";
    }
    // A value outside the enum's teams takes the code of row 0, where GetTeamName and
    // GetTeamLocation throw std::out_of_range from `at` for a value without a row.
    const bool hasRow = team > eTeam::None && team < eTeam::Count;
    return std::string(kTeamNames[hasRow ? ToInt(team) : 0].code);
}

std::string eTeamExtension::GetTeamName(eTeam team) {
    return team == eTeam::None ? "" : std::string(kTeamNames.at(ToInt(team)).name);
}

std::string eTeamExtension::GetTeamLocation(eTeam team) {
    return team == eTeam::None ? "" : std::string(kTeamNames.at(ToInt(team)).location);
}

// The position of the row is the team's value, which holds only while the table keeps the order of
// `eTeam`. The code must match exactly, including case.
eTeam eTeamExtension::GetTeamFromCodeName(std::string_view code) {
    const auto row = std::ranges::find(kTeamNames, code, &TeamNames::code);
    return row == kTeamNames.end() ? eTeam::None : static_cast<eTeam>(row - kTeamNames.begin());
}

eTeam eTeamExtension::GetTeamFromUniform(eUniform uniform) {
    const std::string name = engine::EnumName(uniform);
    // Compares only the start of the name, so `HRB_away` belongs to the row whose code is `HRB`.
    // Rows are tried in team order and the first match wins, so no code may be the beginning of a
    // later one.
    const auto row =
        std::ranges::find_if(kTeamNames, [&](const TeamNames& team) { return name.starts_with(team.code); });
    return row == kTeamNames.end() ? eTeam::None : static_cast<eTeam>(row - kTeamNames.begin());
}

eLeague eTeamExtension::GetLeague(eTeam team) {
    return InfoOrDefault(team)->League();
}

eDivision eTeamExtension::GetDivision(eTeam team) {
    return InfoOrDefault(team)->Division();
}

eTeam eTeamExtension::CorrespondingAllStar(eTeam team) {
    // Any league but the American one leads to the National all-stars.
    return GetLeague(team) == eLeague::American ? eTeam::AL_AllStar : eTeam::NL_AllStar;
}

std::vector<UniformSelectionData> eTeamExtension::GetUniformMenuData(eTeam team) {
    const auto info = InfoOrDefault(team);
    std::vector<UniformSelectionData> menu{{0, info->HomeUniform(), UILocalization::kHomeUniformLabel()},
                                           {1, info->AwayUniform(), UILocalization::kAwayUniformLabel()}};
    for (const eUniform uniform : info->AlternateUniforms()) {
        // The id is the entry's index in the menu. Three alternates get ids 2, 3 and 4, and the
        // last is labelled retro; a fourth would get id 5 and the plain alternate label again.
        const int id = static_cast<int>(menu.size());
        const bool isRetro = id == kRetroUniformMenuId;
        menu.push_back(
            {id, uniform, isRetro ? UILocalization::kRetroUniformLabel() : UILocalization::kAlternateUniformLabel()});
    }
    return menu;
}

// Only clubs are considered, in enum order, so all-star and legends teams do not appear; a league
// that no club has gives an empty list.
std::vector<eTeam> LeagueExt::GetLeagueTeams(eLeague league) {
    std::vector<eTeam> clubs = ClubsByValue();
    std::erase_if(clubs, [league](eTeam club) { return eTeamExtension::GetLeague(club) != league; });
    return clubs;
}

std::vector<eTeam> LeagueExt::GetDivisionTeams(eLeague league, eDivision division) {
    std::vector<eTeam> clubs = GetLeagueTeams(league);
    std::erase_if(clubs, [division](eTeam club) { return eTeamExtension::GetDivision(club) != division; });
    return clubs;
}

}  // namespace game

/*
 * Keeps the two All-Star rosters filled with men of the right league, replacing members one for
 * one by the best-rated outsider who shares their natural position. Sanitizing swaps out those who
 * no longer belong; the yearly update sanitizes first, then ranks the league and swaps out the
 * weakest. Both paths end in the same replacement step, which edits the roster data and writes it
 * to the simulation's team and, if there is one, to the franchise's active roster.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "framework/core/log.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"

namespace game {

namespace {

constexpr std::array kAllStarTeams = {eTeam::AL_AllStar, eTeam::NL_AllStar};
constexpr std::size_t kAllStarsReplacedEachYear = 5;

void SortBestRatedFirst(Season::Players& players) {
    // Each rating is worked out once and sorted along with its player, rather than looked up by id at every
    // comparison of the sort.
    struct Rated {
        float rating;
        std::shared_ptr<PlayerData> player;
    };
    std::vector<Rated> rated;
    rated.reserve(players.size());
    for (auto& player : players) {
        const float rating = PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall, *player);
        rated.push_back({rating, std::move(player)});
    }
    // Descending, and stable: players of equal rating keep the order they came in. The pointers
    // were moved out above, so the list holds empty ones until the loop below refills it.
    std::ranges::stable_sort(rated, std::greater(), &Rated::rating);
    for (std::size_t place = 0; place < rated.size(); ++place) {
        players[place] = std::move(rated[place].player);
    }
}

// A player whose club is not a normal one fails the first test, so his club's league is not looked
// up.
bool PlaysInLeagueOf(const PlayerData& player, eTeam allStarTeam) {
    const eTeam club = player.Team();
    return eTeamExtension::IsValidNormal(club) &&
           eTeamExtension::GetLeague(club) == eTeamExtension::GetLeague(allStarTeam);
}

std::set<int> AllStarIds(const CompleteRosterData& roster) {
    // A man can stand in several lineups as well as among the pitchers, and the set counts him
    // once. It also hands the ids out in ascending order.
    std::set<int> ids(roster.ReserveIds().begin(), roster.ReserveIds().end());
    for (const auto& pitcher : roster.Pitchers()) {
        ids.insert(pitcher.PlayerId);
    }
    for (const auto& lineup : roster.Lineups()) {
        for (const auto& entry : lineup) {
            ids.insert(entry.PlayerId);
        }
    }
    // Taken out last, since the lists above may have brought it in; it must not be looked up as a
    // member.
    ids.erase(ZarvoTeam::kPitcherBatterEntryId);
    return ids;
}

// Changes the id alone, so the newcomer inherits whatever else the record holds. An id that is not
// found changes nothing.
template <class Records>
void ReplaceFirstRecord(Records& records, int oldId, int newId) {
    const auto found = std::ranges::find(records, oldId, &Records::value_type::PlayerId);
    if (found != records.end()) {
        found->PlayerId = newId;
    }
}

}  // namespace

// To be ranked, a player must be unretired, have a team and actually stand on that team's roster.
Season::Players Season::GeneratedRankedListOfPlayers() const {
    const PlayerDataManager& lookup = *PlayerDataManager::Instance();
    Players players;
    for (const int id : lookup.GetAllPlayerIds()) {
        const auto progress = lookup.GetPlayerProgress(id);
        const auto player = lookup.GetPlayerData(id);
        if (progress && !progress->Retired() && player->Team() != eTeam::None &&
            SimulationDataManager::Instance()->GetZarvoTeam(player->Team(), _rosterType)->ContainsPlayer(id)) {
            players.push_back(player);
        }
    }
    SortBestRatedFirst(players);
    return players;
}

Season::Players Season::AllStarMembers(eTeam team) const {
    const auto roster =
        SimulationDataManager::Instance()->GetZarvoTeam(team, _rosterType)->GetCompleteRosterData(_rosterSize);
    Players members;
    for (const int id : AllStarIds(*roster)) {
        if (auto player = PlayerDataManager::Instance()->GetPlayerData(id)) {
            members.push_back(std::move(player));
        }
    }
    return members;
}

void Season::SanitizeAllStarTeams() {
    std::optional<Players> ranked;
    for (const eTeam team : kAllStarTeams) {
        SanitizeAllStarTeamRoster(team, ranked);
    }
}

void Season::SanitizeAllStarTeamRoster(eTeam team, std::optional<Players>& rankedPlayers) {
    Players misfits = AllStarMembers(team);
    std::erase_if(misfits, [&](const auto& member) {
        // A member stays if his club is in the team's league and he has a record in this season's
        // statistics; failing either makes him a misfit.
        return PlaysInLeagueOf(*member, team) && GetPlayerStatsByPlayerId(member->Id());
    });
    // The ranking reads the ratings of every man on a club's roster, and it is wanted only for a successor: in most
    // seasons nobody has left. A team that keeps its members changes no place of theirs, so the ranking comes out the
    // same whichever team first needs it.
    if (misfits.empty()) {
        // Even with nobody leaving, this call writes the roster back and copies it to the active
        // roster.
        ReplaceAllStars(team, misfits, {});
        return;
    }
    if (!rankedPlayers) {
        rankedPlayers = GeneratedRankedListOfPlayers();
    }
    ReplaceAllStars(team, misfits, *rankedPlayers);
}

void Season::UpdateAllStarTeams() {
    SanitizeAllStarTeams();
    const Players ranked = GeneratedRankedListOfPlayers();
    for (const eTeam team : kAllStarTeams) {
        UpdateAllStarTeamRoster(team, ranked);
    }
}

void Season::UpdateAllStarTeamRoster(eTeam team, const Players& rankedPlayers) {
    Players weakest = AllStarMembers(team);
    SortBestRatedFirst(weakest);
    std::ranges::reverse(weakest);
    // Of 30 members the five lowest rated remain, worst first. The minimum matters for a team of
    // three, say, where resizing to five would add two null players.
    weakest.resize(std::min(weakest.size(), kAllStarsReplacedEachYear));
    ReplaceAllStars(team, weakest, rankedPlayers);
}

// The first match in the ranking is the best one, and he need not be rated above the man he
// replaces. Without a match the member keeps his place.
void Season::ReplaceAllStars(eTeam team, const Players& leaving, const Players& rankedPlayers) {
    const auto stored = SimulationDataManager::Instance()->GetZarvoTeam(team, _rosterType);
    const auto roster = stored->GetCompleteRosterData(_rosterSize);
    std::set<int> members = AllStarIds(*roster);

    for (const auto& member : leaving) {
        const auto successor = std::ranges::find_if(rankedPlayers, [&](const auto& player) {
            return player->NaturalPosition() == member->NaturalPosition() && PlaysInLeagueOf(*player, team) &&
                   !members.contains(player->Id());
        });
        if (successor != rankedPlayers.end()) {
            ReplaceAllStarPlayer(**successor, *member, *roster);
            // Keeps one newcomer from being chosen twice. Those leaving stay in the set too: if A
            // and B leave the same position and the ranking runs X, A, Y, then A gives way to X
            // and B to Y.
            members.insert((*successor)->Id());
        }
    }

    stored->UpdateRosterData(_rosterSize, *roster);
    if (const auto& saved = Franchise::OfMainUser()->ActiveRoster) {
        saved->TeamList()->at(engine::ToInt(team))->UpdateRosterData(_rosterSize, *roster);
    }
}

void Season::ReplaceAllStarPlayer(const PlayerData& newPlayer, const PlayerData& oldPlayer,
                                  CompleteRosterData& rosterData) {
    ReplaceFirstRecord(rosterData.Pitchers(), oldPlayer.Id(), newPlayer.Id());
    for (auto& lineup : rosterData.Lineups()) {
        ReplaceFirstRecord(lineup, oldPlayer.Id(), newPlayer.Id());
    }
    // The reserves may be absent. The id is overwritten in place, which keeps their number and
    // order.
    if (auto& reserves = rosterData.Reserves()) {
        if (const auto found = std::ranges::find(*reserves, oldPlayer.Id()); found != reserves->end()) {
            *found = newPlayer.Id();
        }
    }
}

void Season::DumpAllStarTeams() const {
    for (const eTeam team : kAllStarTeams) {
        DumpAllStarTeam(team);
    }
}

void Season::DumpAllStarTeam(eTeam teamId) const {
    framework::Log::Franchise("{0}:", teamId);
    // Members come in order of id, not of rating.
    for (const auto& member : AllStarMembers(teamId)) {
        framework::Log::Franchise("  {0} {1} {2}", member->ToString(), member->NaturalPosition(), member->Team());
    }
}

}  // namespace game
